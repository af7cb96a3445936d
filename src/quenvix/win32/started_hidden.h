#pragma once
// Whether whoever started this process asked for it to be hidden, as the dialog does when
// it hands its work to Quenvix.
namespace quenvix {

// STARTF_USESHOWWINDOW with SW_HIDE in the start-up information. Decided from that, not
// from the console window: a program run from a terminal may have no console window of
// its own (Wine) and still be read.
bool WasStartedHidden() noexcept;

}  // namespace quenvix
