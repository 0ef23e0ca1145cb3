// A second yardstick for start-up: the empty window holding one of each kind of widget the
// program shows, in its two fonts, and nothing else: two editable lists of 120 items, a number
// field, a button, a speed button and two labels. What the program costs beyond this window is
// its own; what this window costs beyond the empty one is the toolkit's.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr int kItems = 120;

class WidgetWindow : public QWidget {
public:
    WidgetWindow()
    {
        setWindowTitle(QStringLiteral("Widget window"));
        resize(414, 491);
        QFont sans;
        sans.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        sans.setPixelSize(11);
        QApplication::setFont(sans);
        for (int x : {8, 212})
            AddList(x);
        (new QLineEdit(QStringLiteral("100"), this))->setGeometry(8, 40, 40, 20);
        (new QPushButton(QStringLiteral("Rnd"), this))->setGeometry(8, 70, 40, 25);
        auto* speedButton = new QToolButton(this);
        speedButton->setText(QStringLiteral("Ro"));
        speedButton->setGeometry(8, 100, 30, 25);
        (new QLabel(QStringLiteral("KleurNr"), this))->setGeometry(8, 130, 100, 15);
        auto* serif = new QLabel(QStringLiteral("?"), this);
        QFont bold;
        bold.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
        bold.setPixelSize(24);
        bold.setBold(true);
        serif->setFont(bold);
        serif->setGeometry(8, 150, 30, 30);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            close();
    }

private:
    void AddList(int x)
    {
        auto* list = new QComboBox(this);
        list->setEditable(true);
        for (int i = 0; i < kItems; ++i)
            list->addItem(QStringLiteral("%1 Pencil").arg(101 + i));
        list->setGeometry(x, 8, 194, 21);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    WidgetWindow window;
    window.show();
    return QApplication::exec();
}
