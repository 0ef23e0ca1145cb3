// The window's size, from far below to far beyond what it allows.

#include "tests/soak/Checks.h"
#include "tests/soak/SoakEvents.h"
#include "tests/support/WindowLayout.h"

#include <algorithm>

namespace {

// A size the window might be asked for: tiny, huge, or near its limits.
int AnyLength(Rng& rng)
{
    switch (Below(rng, 4)) {
    case 0: return OneIn(rng, 2) ? 10 : 2000;
    case 1: return Between(rng, 400, 520);
    default: return Between(rng, 10, 2000);
    }
}

}  // namespace

Event ResizeWindow(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const QSize asked(AnyLength(soak.rng), AnyLength(soak.rng));
    const WindowState before = ReadWindow(form);
    form.resize(asked);
    // The client area narrows freely but never grows past its stored size, and keeps its least height.
    const QSize expected(std::min(asked.width(), kClientSize.width()),
                         std::clamp(asked.height(), kMinClientHeight, kClientSize.height()));
    return {"resize to " + std::to_string(asked.width()) + "x" + std::to_string(asked.height()),
            [&form, expected, before](Findings& findings) {
                const QSize size = form.size();
                Expect(size == expected, findings,
                       "after a resize: size " + std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                           ", expected " + std::to_string(expected.width()) + "x" + std::to_string(expected.height()));
                ExpectUnchanged(before, form, findings, "after a resize");
            }};
}
