#include "platform/Button.h"

TButton::TButton(QWidget* owner) : QPushButton(owner)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick, this); });
}
