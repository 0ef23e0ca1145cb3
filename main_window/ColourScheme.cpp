/*
 * Puts a colour scheme on the window and switches between the two. The click handler reads
 * DarkBackground as the scheme now showing, applies the other one and then flips the flag, so the
 * flag has to match the screen.
 */
#include "main_window/ColourScheme.h"

#include "main_window/ProgUnit.h"

void ApplyScheme(TMyForm& form, const TColourScheme& scheme)
{
    form.SetColor(scheme.background);
    for (TLabel* label : {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5, form.Label6, form.Label7,
                          form.Label8, form.Label9})
        label->SetFontColor(scheme.captions);
    form.Shape1->SetPenColor(scheme.swatchOutline);
    form.Shape2->SetPenColor(scheme.swatchOutline);
    for (TLabel* label : {form.lbLicht, form.lbMiddel, form.lbDonker, form.lbLMD})
        label->SetFontColor(scheme.toneCaptions);
    form.lblurl->SetFontColor(scheme.link);
}

void TMyForm::btZWClick(TObject*)
{
    ApplyScheme(*this, DarkBackground ? kLightScheme : kDarkScheme);
    DarkBackground = !DarkBackground;
}
