// The file list of -X limits what the synchronisation looks at: a name in it that is no table of
// the company template is a typing error, and a run that went on with it would synchronise nothing
// while every company came out "OK." at the current version.
#pragma once

#include "platform/text.h"

namespace brennic {

// The first name of fileList (comma-separated, as -X takes it) that names no table file of
// templateFolder ("<name>.DAT", case ignored); empty when every one does. A selection pattern
// ("a..b", "*", "?") is not a name and passes.
String FileListNameWithoutTemplate(const String& fileList, const String& templateFolder);

}  // namespace brennic
