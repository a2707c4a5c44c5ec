#include "faces.h"

#include "controls.h"
#include "dpi.h"

// Asking for an outline face gives the TrueType Microsoft Sans Serif that
// Windows maps it to, which scales to any dpi; the old bitmap font has only
// a few sizes.
Font makeFont(const TextFace &face, UINT dpi)
{
    return Font(CreateFontW(-scaled(face.pixelSize, dpi), 0, 0, 0, face.bold ? FW_BOLD : FW_NORMAL,
                            face.italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_OUTLINE_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif"));
}

Faces makeFaces(UINT dpi)
{
    return {makeFont(makeUp::face(Control::valueLine), dpi), makeFont(makeUp::face(Control::codeBox), dpi),
            makeFont(makeUp::face(Control::credit), dpi)};
}

void giveFaces(HWND window, const Faces &faces)
{
    const auto give = [&](Control which, const Font &font) {
        SendMessageW(controlIn(window, which), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    };
    give(Control::valueLine, faces.valueLine);
    give(Control::codeBox, faces.codeBox);
    give(Control::credit, faces.credit);
    for (Control text : {Control::valueLine, Control::codeBox})
        SendMessageW(controlIn(window, text), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}
