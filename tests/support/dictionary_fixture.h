// The dictionary files of the tests: the builder the sample installations use, under the names
// the tests know it by. A failure throws, which fails the test that builds.
#pragma once

#include "tools/dictionary/dictionary_files.h"

namespace brennic::test {

using dictionary::SampleField;
using dictionary::SampleSetting;
using dictionary::TabRecord;
using dictionary::ViewRecord;
using dictionary::WriteTabFile;
using dictionary::WriteVieFile;
using DictionaryFixture = dictionary::DictionaryBuilder;

}  // namespace brennic::test
