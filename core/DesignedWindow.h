#pragma once
// The base of every window: a fixed-size content area of the designed size
// (the menu bar sits above it, so designed coordinates stay exact), controls
// placed by their designed Left/Top/Width/Height, the shared menu bar, menu
// handlers bound by item name, the default button, the open and close
// handlers, and the single-instance accessor.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <type_traits>

class QPushButton;

class DesignedWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit DesignedWindow(QWidget* parent = nullptr);
    ~DesignedWindow() override;

    // The window's open, close and menu-enabling handlers.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_EnableMenuItems() {}

    // Size of the content area, in designed pixels.
    void setDesignedSize(int width, int height);
    QSize designedSize() const;
    QWidget* content() const { return m_content; }

    // Creates a control as a child of the content area at its designed place.
    template <class T, class... Args>
    T* place(const QString& name, int left, int top, int width, int height, Args&&... args)
    {
        return placeOn<T>(m_content, name, left, top, width, height, std::forward<Args>(args)...);
    }
    // Creates a control on another control; the position is still given in
    // the window's content coordinates.
    template <class T, class... Args>
    T* placeOn(QWidget* container, const QString& name, int left, int top, int width, int height,
               Args&&... args)
    {
        T* control = new T(std::forward<Args>(args)..., container);
        control->setObjectName(name);
        const QPoint origin = container == m_content ? QPoint() : container->mapTo(m_content, QPoint());
        control->setGeometry(left - origin.x(), top - origin.y(), width, height);
        return control;
    }
    void setBackgroundColor(const QColor& color);

    // A window designed without a close box ignores close requests from the
    // window manager; closing from the program always proceeds.
    void setCloseBox(bool hasCloseBox);
    bool hasCloseBox() const { return m_closeBox; }

    // A window whose closing reports something closes through its normal
    // path when the program quits (Program::quit); others are left as they are.
    void setClosesOnQuit(bool closes) { m_closesOnQuit = closes; }
    bool closesOnQuit() const { return m_closesOnQuit; }
    // Closed already (and waiting to be deleted); a closed window never opens again.
    bool isClosed() const { return m_closed; }

    // Return and Enter press this button while it is enabled, and it alone
    // of the window's buttons carries the default-button look.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return m_defaultButton; }

    // Places the window, at its current size, in the middle of the main screen.
    void centreOnScreen();

    // Shows the window, or brings it to the front when it is open already;
    // a minimised window comes back at its size and place.
    void Show();

    // Installs the shared menu bar (again); harmless when already installed.
    void installMenuBar();

    // Menu handlers bound by item name; returns false when this window binds none.
    void bindMenuHandler(const QString& itemName, std::function<bool()> handler);
    bool hasMenuHandler(const QString& itemName) const;
    bool runMenuHandler(const QString& itemName);

    // The interface font at a designed size (pixels at 72 dpi).
    static QFont interfaceFont(int pixelSize, bool bold = false);
    static void setTextColor(QWidget* control, const QColor& color);
    // Gives a control the interface font's family, or a designed text size,
    // leaving the rest of its font as it is.
    static void setInterfaceFamily(QWidget* control);
    static void setPixelSize(QWidget* control, int pixelSize);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    virtual void forgetInstance() = 0;

private:
    QWidget* m_content = nullptr;
    QPushButton* m_defaultButton = nullptr;
    bool m_closeBox = true;
    bool m_closesOnQuit = false;
    bool m_closed = false;
    QHash<QString, std::function<bool()>> m_menuHandlers;
};

// The single-instance accessor. The constructor registers the window first
// thing, so while it is being built and while its open handler runs,
// instance() returns this same window and never builds a second one.
// The registered window is kept as the base class: the derived window does
// not exist yet while the base is built, nor any more while the base is torn
// down, so the pointer is cast only when handed out. Windows of one kind
// share a base built on DesignedWindow (Base), which builds nothing in its
// constructor: each window builds its controls in its own constructor, once
// registered.
template <class W, class Base = DesignedWindow>
class DesignedWindowT : public Base
{
public:
    // The open window, or a new one: built from its design, shown, then opened.
    static W* instance()
    {
        if (s_instance)
            return static_cast<W*>(s_instance);
        W* window = new W;
        window->show();
        window->Event_Open();
        return window;
    }
    // The open (or opening) window, or null; never creates one.
    static W* existing() { return static_cast<W*>(s_instance); }

protected:
    DesignedWindowT() { s_instance = this; }
    // Hands the window's design to its base (never a window: no copies).
    template <class Design,
              class = std::enable_if_t<!std::is_base_of_v<QObject, std::remove_reference_t<Design>>>>
    explicit DesignedWindowT(Design&& design) : Base(std::forward<Design>(design))
    {
        s_instance = this;
    }
    ~DesignedWindowT() override { forgetInstance(); }
    void forgetInstance() override
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

private:
    static inline DesignedWindow* s_instance = nullptr;
};
