// What the program puts in place before its first company: the value-list texts, the web-service
// contracts and the menus' captions. Every run of the program installs them alike, so that a run
// in a process of its own writes what the program writes (the action templates' captions come
// from the menus).
#pragma once

namespace brennic {

void InstallProgramLookups();

}  // namespace brennic
