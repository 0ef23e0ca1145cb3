/*
 * Builds random texts from the one generator passed in, so the same seed gives the same texts.
 * Small makers return one character or emoji each; RandomPasteText picks a maker and a length and
 * strings the results together, or starts from a real pencil number. Adding, dropping or
 * reordering a draw changes the rest of a seeded run.
 */
#include "tests/soak/RandomText.h"

#include "tests/support/TablePencils.h"

#include <array>

namespace {

constexpr std::array<char16_t, 10> kNonAscii{
    u'\u00E9', u'\u00FC', u'\u00A9', u'\u00DF', u'\u00F1', u'\u00D8', u'\u20AC', u'\u2014', u'\u05D0', u'\u4E2D',
};
constexpr char kPunctuation[] = " -'/.$#";

// count is the number of calls to one, not the size of the text: 10,000 emoji make 20,000 UTF-16
// units.
QString Repeat(Rng& rng, int count, QString (*one)(Rng&))
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += one(rng);
    return text;
}

QString DigitText(Rng& rng) { return QString(RandomDigit(rng)); }
QString LetterText(Rng& rng) { return QString(RandomLetter(rng)); }

QString MixedText(Rng& rng)
{
    switch (Below(rng, 6)) {
    case 0: return DigitText(rng);
    case 1: return LetterText(rng);
    case 2: return RandomNonAscii(rng);
    case 3: return RandomEmoji(rng);
    // The -1 leaves out the closing NUL of the array.
    case 4: return QString(QChar(kPunctuation[Below(rng, int(sizeof kPunctuation) - 1)]));
    default: return QString(QChar(char16_t(Between(rng, 1, 31))));  // control characters, Esc's too: pasted, not a key
    }
}

// Mostly a few characters, where the three-character rule acts; sometimes up to 10,000.
int PasteLength(Rng& rng)
{
    switch (Below(rng, 4)) {
    case 0: return Between(rng, 0, 5);
    case 1: return Between(rng, 0, 40);
    case 2: return Between(rng, 0, 10000);
    // A quarter of the draws go to the limits themselves, an empty paste or the full 10,000.
    default: return OneIn(rng, 2) ? 0 : 10000;
    }
}

struct PasteKind {
    const char* name;
    QString (*one)(Rng&);
};

constexpr std::array<PasteKind, 5> kPasteKinds{{
    {"digits", DigitText},
    {"letters", LetterText},
    {"mixed", MixedText},
    {"non-ASCII", RandomNonAscii},
    {"emoji", RandomEmoji},
}};

}  // namespace

QChar RandomDigit(Rng& rng) { return QChar(char16_t(u'0' + Below(rng, 10))); }

QChar RandomLetter(Rng& rng)
{
    const char16_t first = OneIn(rng, 2) ? u'a' : u'A';
    return QChar(char16_t(first + Below(rng, 26)));
}

QString RandomNonAscii(Rng& rng) { return QString(QChar(kNonAscii[Below(rng, int(kNonAscii.size()))])); }

QString RandomEmoji(Rng& rng)
{
    const char32_t emoji = char32_t(0x1F600 + Below(rng, 0x50));
    return QString::fromUcs4(&emoji, 1);
}

QString RandomPencilNumber(Rng& rng) { return NameOf(Between(rng, 1, 120)).left(3); }

QString RandomNamePrefix(Rng& rng)
{
    const QString name = NameOf(Between(rng, 1, 120));
    // Between needs a name of at least one character: an empty one would make Below take a
    // remainder by zero.
    const QString prefix = name.left(Between(rng, 1, int(name.size())));
    return OneIn(rng, 2) ? prefix : prefix.toUpper();
}

PastedText RandomPasteText(Rng& rng)
{
    // One paste in six starts with a number taken from a real name, and half of those are that
    // number alone.
    if (OneIn(rng, 6)) {
        const QString number = RandomPencilNumber(rng);
        return {OneIn(rng, 2) ? number : number + Repeat(rng, PasteLength(rng), MixedText), "pencil number"};
    }
    const PasteKind& kind = kPasteKinds[Below(rng, int(kPasteKinds.size()))];
    return {Repeat(rng, PasteLength(rng), kind.one), kind.name};
}
