// The kernel tests run with the program's value lists installed, as the program has them from
// its start: Boolean and coded fields show and take the vocabulary's texts.
#include <gtest/gtest.h>

#include "vocabulary/install_vocabulary.h"

namespace brennic {
namespace {

class InstalledVocabulary : public ::testing::Environment {
 public:
  void SetUp() override { InstallVocabulary(); }
};

[[maybe_unused]] const ::testing::Environment* const kInstalledVocabulary =
    ::testing::AddGlobalTestEnvironment(new InstalledVocabulary);

}  // namespace
}  // namespace brennic
