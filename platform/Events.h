#pragma once
// Event types of the controls. Handlers receive the sender, which they may ignore.

#include <QObject>
#include <cstdint>
#include <functional>

using TObject = QObject;

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

using TNotifyEvent = std::function<void(TObject* sender)>;
// The typed character; setting it to 0 drops it.
using TKeyPressEvent = std::function<void(TObject* sender, char16_t& key)>;
// The virtual key code (27 is Esc); setting it to 0 keeps the key from the focused control.
using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;

enum class TUDBtnType { btNext, btPrev };
using enum TUDBtnType;
using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;

inline constexpr std::uint16_t VK_ESCAPE = 27;

// Runs a handler if one is bound.
template <class Handler, class... Args>
void Fire(const Handler& handler, Args&&... args)
{
    if (handler)
        handler(std::forward<Args>(args)...);
}
