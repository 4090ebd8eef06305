#pragma once
// The three actions of the "start_lang" dialog, shown when the first start (or a forced update)
// could not fetch the device language's voice pack.

namespace lt {

// Downloads the pending pack again when online (the language room then shows its progress bar
// and every dialog closes); offline, the network toast. Reported either way.
void retry_download();
// English becomes the language, saved, and the menu follows.
void def_lang();
// Back to the language room's choice.
void another_lang();

}  // namespace lt
