/*
 * Builds the dialog font from the system's message font, or from a named face when those metrics
 * cannot be read.
 */
#include "win32/dialog_font.h"

#include "form/main_form_layout.h"

#include <cstring>

HFONT MakeDialogFont(int dpi) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    LOGFONTA font{};
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        font = metrics.lfMessageFont;
    else
        std::strcpy(font.lfFaceName, "MS Shell Dlg");
    // A negative height asks for the character height: 9 points at 144 dpi gives -18.
    font.lfHeight = -MulDiv(MainFormFontPoints, dpi, 72);
    font.lfWidth = 0;
    return CreateFontIndirectA(&font);
}
