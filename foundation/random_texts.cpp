#include "foundation/random_texts.h"

#include <uuid/uuid.h>

#include <chrono>
#include <mutex>
#include <random>

#include "platform/numbers.h"

namespace brennic {
namespace {

std::mutex gRandomLock;
std::mt19937& Generator() {
  static std::mt19937 generator(5489u);
  return generator;
}

}  // namespace

void Randomize() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::lock_guard<std::mutex> lock(gRandomLock);
  Generator().seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int RandomInt(int range) {
  if (range <= 1) return 0;
  std::lock_guard<std::mutex> lock(gRandomLock);
  return std::uniform_int_distribution<int>(0, range - 1)(Generator());
}

String RandomHexText(int width) { return IntToHex(RandomInt(2147483647), width); }

String NewGuidText() {
  uuid_t id;
  uuid_generate(id);
  char text[37];
  uuid_unparse_upper(id, text);
  return FromAnsi(text);
}

String RandomAlphaNumeric(int count) {
  String text;
  for (int i = 0; i < count; ++i) {
    switch (RandomInt(3)) {
      case 0:
        text.push_back(static_cast<char16_t>(u'a' + RandomInt(26)));
        break;
      case 1:
        text.push_back(static_cast<char16_t>(u'A' + RandomInt(26)));
        break;
      default:
        text.push_back(static_cast<char16_t>(u'0' + RandomInt(10)));
        break;
    }
  }
  return text;
}

String RandomHexName() {
  Randomize();
  return RandomHexText(8);
}

}  // namespace brennic
