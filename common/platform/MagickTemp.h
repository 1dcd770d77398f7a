#pragma once

#include <QString>

#include <functional>

namespace Platform {

// ImageMagick writes its "magick-*" swap files into the folder named by MAGICK_TEMPORARY_PATH.
// Each process gets its own, "ImageMagick-<pid>" inside the private work folder, so that the
// clean-up at start can tell stale files (of processes that ended) from those in use.
// Sets the variable (before the image engine starts) and returns the folder; empty when
// there is no safe work folder, and ImageMagick then keeps its own default. The folder goes
// with everything in it when the process ends normally (see AtProcessEnd in Processes.h); the
// program ends its helpers before (EndImageHelpers), and a guard starting later finds no folder
// and runs none.
QString PrepareMagickTemporaryFolder();

// Removes the folders of processes that no longer run, with whatever ImageMagick and the image
// engine left in them (swap files, the delegate table, guard link, time-out markers, stop file).
// `removed` hears the name of each file removed.
void RemoveStaleMagickFiles(const std::function<void(const QString &name)> &removed);

} // namespace Platform
