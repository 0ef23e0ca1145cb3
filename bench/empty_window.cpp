// The yardstick for start-up: an empty Qt Widgets window of the same size that Esc closes.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
class EmptyWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            close();
    }
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    EmptyWindow window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(414, 491);
    window.show();
    return QApplication::exec();
}
