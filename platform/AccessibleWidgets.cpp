#include "platform/AccessibleWidgets.h"

#include "platform/ComboBox.h"
#include "platform/Form.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// A drop-down list: its popup list and its edit field as children, like the toolkit's own, and
// the actions that open and close the popup.
class TAccessibleList : public QAccessibleWidget {
public:
    explicit TAccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        const QString value = List()->isEditable() ? List()->lineEdit()->text() : List()->currentText();
        if (t == QAccessible::Value)
            return value;
        const QString own = QAccessibleWidget::text(t);
        // A list without a name of its own keeps the toolkit's habit of being named by its text.
        return t == QAccessible::Name && own.isEmpty() ? value : own;
    }

    int childCount() const override { return List()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(List()->view());
        if (index == 1 && List()->isEditable())
            return QAccessible::queryAccessibleInterface(List()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == List()->view())
            return 0;
        if (List()->isEditable() && child->object() == List()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QLineEdit* edit = List()->lineEdit();
        if (edit && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (List()->view()->isVisible())
            List()->hidePopup();
        else
            List()->showPopup();
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(object()); }
};

// What a window says, as a notification beside its controls: not one of its children, so the
// tree stays as the window has it, and the window as its parent, so a reader knows whose it is.
class TAnnouncer : public QObject {
public:
    using QObject::QObject;
    QString text;
};

class TAccessibleAnnouncer : public QAccessibleObject {
public:
    explicit TAccessibleAnnouncer(TAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<TAnnouncer*>(object())->text : QString();
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

TAnnouncer* AnnouncerOf(QWidget* window)
{
    for (QObject* child : window->children())
        if (auto* announcer = dynamic_cast<TAnnouncer*>(child))
            return announcer;
    return new TAnnouncer(window);
}

QAccessibleInterface* Interface(const QString&, QObject* object)
{
    if (auto* announcer = dynamic_cast<TAnnouncer*>(object))
        return new TAccessibleAnnouncer(announcer);
    if (auto* form = dynamic_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* list = dynamic_cast<TComboBox*>(object))
        return new TAccessibleList(list);
    return nullptr;
}

}  // namespace

void InstallAccessibleWidgets()
{
    // The toolkit asks the factory installed last first, and keeps one entry per factory.
    QAccessible::installFactory(Interface);
}

void Announce(QWidget* window, const QString& text)
{
    TAnnouncer* announcer = AnnouncerOf(window);
    announcer->text = text;
    // A notification that shows is what a reader speaks whatever has the focus; it is shown
    // again for each text, also the same one twice.
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
