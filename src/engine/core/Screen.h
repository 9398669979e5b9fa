#pragma once

namespace engine {

// The screen size in pixels, as the renderer reports it. Headless runs keep the layout size.
class Screen {
public:
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    static void SetSize(int w, int h) {
        s_Width = w;
        s_Height = h;
    }

private:
    static inline int s_Width = 1080;
    static inline int s_Height = 1920;
};

}  // namespace engine
