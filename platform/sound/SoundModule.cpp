// The sound player, built as a module of its own that the program loads on
// its first sound: the multimedia libraries (and the sound server's client
// libraries behind them) stay off the start-up path.
#include <QCoreApplication>
#include <QHash>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

// One player per sound file, made on its first play and kept for the run.
extern "C" Q_DECL_EXPORT void vktPlaySoundFile(const QString& path)
{
    static QHash<QString, QSoundEffect*> players;
    QSoundEffect*& effect = players[path];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}
