#include "portuguese/EditorArea.h"

namespace portuguese {

EditorAreaLayout EditorArea(int pageControlHeight, bool enlarged)
{
    EditorAreaLayout layout;
    if (enlarged) {
        layout.frameTop = 10;
        layout.frameHeight = pageControlHeight - 48;
        layout.editorTop = 26;
    } else {
        layout.frameTop = 162;
        layout.frameHeight = pageControlHeight - 162 - 38;
        layout.editorTop = 178;
    }
    layout.editorHeight = layout.frameHeight - 30;
    return layout;
}

}  // namespace portuguese
