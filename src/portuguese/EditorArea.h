#pragma once

namespace portuguese {

// Tops and heights, within the first tab, of the editor's dotted frame and of
// the editor, for a page control of the given height.
struct EditorAreaLayout {
    int frameTop = 0;
    int frameHeight = 0;
    int editorTop = 0;
    int editorHeight = 0;
};
EditorAreaLayout EditorArea(int pageControlHeight, bool enlarged);

}  // namespace portuguese
