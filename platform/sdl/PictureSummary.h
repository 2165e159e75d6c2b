#pragma once
// What a PNG holds, in brief: its size and how many colours it uses (counted up to a limit).
// The end-to-end checks use it to tell a drawn screenshot from a blank one without SDL.
#include <string>

struct PictureSummary {
    bool loaded = false;
    int width = 0;
    int height = 0;
    int colours = 0;  // distinct colours, at most the limit asked for
};

PictureSummary SummarisePicture(const std::string& file, int colourLimit = 256);
