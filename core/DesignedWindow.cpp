/*
 * Builds the base of every window: a content widget set as the central widget, whose fixed size,
 * together with the layout's SetFixedSize constraint, makes the window exactly the menu bar plus
 * the designed area. Menu handlers live in a hash keyed by item name, which runMenuHandler looks
 * up. closeEvent decides whether a close proceeds, runs Event_Close and forgetInstance once, and
 * stops child timers. keyPressEvent routes Return and Enter to the default button. The static
 * helpers change one font or palette setting of a control and leave the rest as it is.
 */
#include "core/DesignedWindow.h"

#include "core/Menu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

DesignedWindow::DesignedWindow(QWidget* parent) : QMainWindow(parent)
{
    // An accepted close also deletes the window, so no plain pointer to it may be kept past its
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
    // The window always takes the size of its menu bar plus its content.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Each window gets its own bar holding the shared menus; the first window's call also builds
    // the Menu instance.
    installMenuBar();
}

DesignedWindow::~DesignedWindow() = default;

void DesignedWindow::setDesignedSize(int width, int height)
{
    // With the fixed-size layout, setDesignedSize(400, 300) makes the content exactly 400×300, and
    // the window 300 plus the menu bar's height tall.
    m_content->setFixedSize(width, height);
}

QSize DesignedWindow::designedSize() const { return m_content->size(); }

void DesignedWindow::setBackgroundColor(const QColor& color)
{
    QPalette pal = m_content->palette();
    pal.setColor(QPalette::Window, color);
    m_content->setPalette(pal);
    // Without auto-fill the Window role is never painted, so the colour would not show.
    m_content->setAutoFillBackground(true);
}

void DesignedWindow::setCloseBox(bool hasCloseBox)
{
    m_closeBox = hasCloseBox;
    // Changing window flags hides a window that is already visible, so a shown window has to be
    // shown again after this call.
    if (hasCloseBox)
        setWindowFlags(Qt::Window);
    else
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowMinimizeButtonHint);
}

void DesignedWindow::centreOnScreen()
{
    // Applies the fixed-size constraint first, so a window not yet shown is centred at its real
    // size rather than its default one.
    layout()->activate();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Example: a 400×300 window on a 1920×1040 available area at the origin moves to the top-left
    // point (760, 370).
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void DesignedWindow::setDefaultButton(QPushButton* button)
{
    // Setting the same button again does nothing; passing null only clears the old default.
    if (button == m_defaultButton)
        return;
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

void DesignedWindow::Show()
{
    // show() alone would leave a minimised window minimised.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void DesignedWindow::installMenuBar()
{
    // menuWidget(), unlike menuBar(), never makes a bar of its own first.
    if (const QWidget* bar = menuWidget(); bar && bar->property("vktShared").toBool())
        return;
    // Every bar holds the same QMenu objects, so only the bar itself belongs to this window.
    QMenuBar* bar = Menu::instance()->createMenuBar(this);
    bar->setProperty("vktShared", true);
    setMenuBar(bar);
}

void DesignedWindow::bindMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    // Binding a name a second time replaces the earlier handler.
    m_menuHandlers.insert(itemName, std::move(handler));
}

bool DesignedWindow::hasMenuHandler(const QString& itemName) const
{
    return m_menuHandlers.contains(itemName);
}

bool DesignedWindow::runMenuHandler(const QString& itemName)
{
    const auto it = m_menuHandlers.constFind(itemName);
    if (it == m_menuHandlers.constEnd())
        return false;
    const auto handler = it.value(); // the handler may close this window
    // The handler's own bool result is dropped: true only means that a handler was found.
    handler();
    return true;
}

QFont DesignedWindow::interfaceFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Geneva"));
    // A size of zero or less falls back to 12 pixels, so interfaceFont(0) and interfaceFont(-3)
    // are both 12 pixels.
    font.setPixelSize(pixelSize > 0 ? pixelSize : 12);
    font.setBold(bold);
    return font;
}

void DesignedWindow::setInterfaceFamily(QWidget* control)
{
    QFont font = control->font();
    font.setFamily(QStringLiteral("Geneva"));
    control->setFont(font);
}

void DesignedWindow::setPixelSize(QWidget* control, int pixelSize)
{
    QFont font = control->font();
    font.setPixelSize(pixelSize);
    control->setFont(font);
}

void DesignedWindow::setTextColor(QWidget* control, const QColor& color)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, color);
    // Both roles are set, so the colour reaches label text (WindowText) as well as edit-field text
    // (Text).
    pal.setColor(QPalette::Text, color);
    control->setPalette(pal);
}

void DesignedWindow::closeEvent(QCloseEvent* event)
{
    // Once a close has been accepted, any later close passes straight through, so Event_Close runs
    // only once.
    if (m_closed) {
        event->accept();
        return;
    }
    // Spontaneous closes come from the window system, such as the title-bar close button; a
    // close() from code is not spontaneous.
    if (event->spontaneous() && !m_closeBox) {
        event->ignore();
        return;
    }
    // Set before Event_Close, so a close() made inside that handler is accepted at once instead of
    // running it again.
    m_closed = true;
    Event_Close();
    // From here on instance() builds a new window instead of handing out this closing one.
    forgetInstance();
    // A closed window never counts time or comes back through a timer.
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    event->accept();
}

void DesignedWindow::keyPressEvent(QKeyEvent* event)
{
    // Return or Enter clicks the default button only while it is enabled and visible; otherwise
    // the key takes QMainWindow's normal path.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_defaultButton
        && m_defaultButton->isEnabled() && m_defaultButton->isVisible()) {
        m_defaultButton->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
