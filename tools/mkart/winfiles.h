// Writers for the Windows picture files the resource script takes in. Each
// replaces its file whole (WriteFileAtomically); false with *error saying
// why it could not.
#ifndef GLOSSA_TOOLS_MKART_WINFILES_H
#define GLOSSA_TOOLS_MKART_WINFILES_H

#include <string>
#include <vector>

#include "tools/mkart/canvas.h"

namespace glossa::art {

// A 4-bit .bmp with the 16-colour VGA palette.
bool WriteBmp(const std::string& path, const Canvas& canvas, std::string* error);

// A two-colour picture for a cursor: rows of '.' (transparent), '#' (black)
// and 'o' (white).
using MonoArt = std::vector<std::string>;
bool WriteMonoCursor(const std::string& path, const MonoArt& art, int hotX, int hotY, std::string* error);

// A 16-colour .ico; pixels of colour `transparent` are masked out.
bool WriteIcon(const std::string& path, const std::vector<Canvas>& images, uint8_t transparent,
               std::string* error);

}  // namespace glossa::art

#endif
