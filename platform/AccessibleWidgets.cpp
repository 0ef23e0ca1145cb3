#include "platform/AccessibleWidgets.h"

#include "platform/ComboBox.h"
#include "platform/Form.h"

#include <QAbstractItemView>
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

QAccessibleInterface* Interface(const QString&, QObject* object)
{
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
