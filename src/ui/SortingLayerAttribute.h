#pragma once

// Marks a field that holds a sorting layer name, for the editor's picker; nothing at run time.
struct SortingLayerAttribute {};
