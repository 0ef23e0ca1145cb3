#include "platform/Dialogs.h"

#include "platform/Application.h"

#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace {

// A box whose frame can be held centred on the available area of the screen that holds its
// owner: the area the toolkit itself centres a parentless dialog on (the screen less its panels
// and docks). The toolkit's own placement centres on the owner window and guesses the frame.
class MessageBox : public QMessageBox {
public:
    MessageBox(const QString& text, QWidget* owner, bool centred)
        : QMessageBox(QMessageBox::NoIcon, Application ? Application->Title() : QString(), text, QMessageBox::Ok,
                      owner),
          owner_(owner), centred_(centred)
    {
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // gives the box its final size
        if (centred_)
            Centre();
    }
    void moveEvent(QMoveEvent* event) override
    {
        QMessageBox::moveEvent(event);
        // A window manager adds its frame only once the box is mapped.
        if (centred_ && isVisible() && frameGeometry().size() != centredFrame_)
            Centre();
    }

private:
    void Centre()
    {
        const QScreen* screen = owner_ && owner_->screen() ? owner_->screen() : this->screen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        const QRect frame = frameGeometry();
        centredFrame_ = frame.size();
        // A top-level window's move() places its frame.
        move(area.left() + std::max(0, (area.width() - frame.width()) / 2),
             area.top() + std::max(0, (area.height() - frame.height()) / 2));
    }

    QWidget* owner_;
    bool centred_;
    QSize centredFrame_;
};

}  // namespace

void ShowMessagePos(const QString& text, int x, int y)
{
    const bool centred = x == -1 && y == -1;
    MessageBox box(QString(text).replace(u'\r', u'\n'), Application ? Application->MainForm() : nullptr, centred);
    if (!centred)
        box.move(x, y);
    box.exec();
}
