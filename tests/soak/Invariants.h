#pragma once
// What must hold after every event, whatever the event was.

#include "tests/soak/Soak.h"

class InvariantChecker {
public:
    InvariantChecker(const TMyForm& form, UrlLog& urls) : form_(form), urls_(urls) {}

    Findings Check();

private:
    void CheckNewUrls(Findings& findings);

    const TMyForm& form_;
    UrlLog& urls_;
};
