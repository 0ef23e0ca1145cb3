// A colour read from a line of text: the forms colour tools and this program copy, and the
// texts that name no colour or two.

#include "colour/ColourText.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

struct Case {
    const char16_t* text;
    std::optional<TColor> colour;
};

TEST(ColourText, ReadsTheOneColourALineNames)
{
    const Case cases[] = {
        // Codes on their own, as typed.
        {u"#3F79D9", Rgb(0x3F, 0x79, 0xD9)},
        {u"3f79d9", Rgb(0x3F, 0x79, 0xD9)},
        {u" #FFFFFF \n", Rgb(255, 255, 255)},
        {u"#fff", Rgb(255, 255, 255)},
        {u"#1A9", Rgb(0x11, 0xAA, 0x99)},
        // Inside a line: the program's own "Kopieer kleur", a list line, other tools' forms.
        {u"143 Cobalt blue #3F79D9", Rgb(0x3F, 0x79, 0xD9)},
        {u"Cobalt blue\t#3F79D9\n", Rgb(0x3F, 0x79, 0xD9)},
        {u"rgb(224, 169, 138)", Rgb(224, 169, 138)},
        {u"color: RGB( 0 ,255,7 );", Rgb(0, 255, 7)},
        {u"kleur (#E4A11B).", Rgb(0xE4, 0xA1, 0x1B)},
        // The same colour twice says it no less surely.
        {u"#3F79D9 = rgb(63, 121, 217) = #3f79d9", Rgb(0x3F, 0x79, 0xD9)},
        // No colour at all.
        {u"", std::nullopt},
        {u"rood", std::nullopt},
        {u"143 Cobalt blue", std::nullopt},
        {u"3F79D9 3F79D9", std::nullopt},
        // A code that is broken: the user meant a code there.
        {u"#12345G", std::nullopt},
        {u"#12345", std::nullopt},
        {u"#1234567", std::nullopt},
        {u"##123456", std::nullopt},
        {u"a#123456", std::nullopt},
        {u"#3F79D9 #12", std::nullopt},
        {u"rgb(256, 0, 0)", std::nullopt},
        {u"rgb(1, 2)", std::nullopt},
        {u"rgb(1, 2, 3", std::nullopt},
        {u"argb(1, 2, 3)", std::nullopt},
        // Look-alikes from other scripts.
        {u"＃123456", std::nullopt},
        {u"#١٢٣٤٥٦", std::nullopt},
        {u"rgb(١, 2, 3)", std::nullopt},
        // Two different colours: which one was meant is not for us to guess.
        {u"#3F79D9 #000000", std::nullopt},
        {u"143 Cobalt blue\t#3F79D9\n121 Pale geranium lake\t#E5706B\n", std::nullopt},
        {u"#FFF rgb(0, 0, 0)", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::u16string text(c.text);
        SCOPED_TRACE(testing::Message() << "text of " << text.size() << " units, case " << (&c - cases));
        EXPECT_EQ(ColourInText(text), c.colour);
    }
}

}  // namespace
