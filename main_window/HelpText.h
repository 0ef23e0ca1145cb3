#pragma once

#include <QString>

// The help text: twenty lines, each ended by a carriage return except the last.
QString HelpText();
