#include "spoken.h"

#include "dpi.h"
#include "text.h"

Spoken spokenFor(const WindowModel &model, Control which, HWND control, UINT dpi, LONG focusedLine)
{
    Spoken spoken;
    spoken.name = wide(model.spokenName(which));
    if (!announcing(model, which))
        spoken.description = wide(model.accessibleDescription(which));
    if (which != Control::chart)
        return spoken;
    spoken.value = wide(model.accessibleText(which));
    const std::vector<std::string> lines = model.accessibleLines(which);
    RECT client{};
    GetClientRect(control, &client);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT *>(&client), 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        spoken.lines.push_back(wide(lines[i]));
        const PixelRect band = makeUp::chartLineBand(i, lines.size());
        spoken.lineRects.push_back({client.left + scaled(band.x, dpi), client.top + scaled(band.y, dpi),
                                    client.left + scaled(band.x + band.width, dpi),
                                    client.top + scaled(band.y + band.height, dpi)});
    }
    spoken.focusedLine = focusedLine;
    return spoken;
}

bool announcing(const WindowModel &model, Control which)
{
    return model.spokenName(which) != model.accessibleName(which);
}
