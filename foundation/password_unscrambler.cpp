#include "foundation/password_unscrambler.h"

#include <mutex>
#include <optional>

#include "foundation/installation_secrets.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

struct Constants {
  uint16_t multiplier;
  uint16_t addend;
  uint16_t key;
};

std::mutex gLock;
std::optional<Constants> gConstants;

Constants LoadedConstants() {
  std::lock_guard<std::mutex> lock(gLock);
  if (!gConstants) throw Exception(u"The unscrambler settings are not loaded.");
  return *gConstants;
}

uint16_t ReadSixteenBits(const String& settingsFile, const String& name) {
  int64_t value = -1;
  if (!TryStrToInt64(ReadInstallationSecret(settingsFile, name), value) || value < 0 ||
      value > 0xFFFF) {
    throw Exception(u"Setting " + name + u" of [Secrets] in " + settingsFile +
                    u" is not a number from 0 to 65535.");
  }
  return static_cast<uint16_t>(value);
}

}  // namespace

void LoadUnscrambleSettings(const String& settingsFile) {
  const uint16_t multiplier = ReadSixteenBits(settingsFile, u"UnscrambleMultiplier");
  const uint16_t addend = ReadSixteenBits(settingsFile, u"UnscrambleAddend");
  const uint16_t key = ReadSixteenBits(settingsFile, u"UnscrambleKey");
  SetUnscrambleSettings(multiplier, addend, key);
}

void SetUnscrambleSettings(uint16_t multiplier, uint16_t addend, uint16_t key) {
  std::lock_guard<std::mutex> lock(gLock);
  gConstants = Constants{multiplier, addend, key};
}

uint16_t UnscrambleKeySetting() { return LoadedConstants().key; }

void UnscrambleShort(const AnsiStr& input, uint16_t key, AnsiStr& output) {
  const Constants constants = LoadedConstants();
  uint16_t state = key;
  output.resize(input.size());
  for (size_t i = 0; i < input.size(); ++i) {
    const uint8_t byte = static_cast<uint8_t>(input[i]);
    output[i] = static_cast<char>(byte ^ (state >> 8));
    state = static_cast<uint16_t>((byte + state) * constants.multiplier + constants.addend);
  }
}

}  // namespace brennic
