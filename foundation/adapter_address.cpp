#include "foundation/adapter_address.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/filesystem.h"

namespace brennic {

String NetworkAdaptersFolder = u"/sys/class/net";

namespace {

using MacAddress = std::array<uint8_t, 6>;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "00:1a:2b:3c:4d:5e" -> six bytes; nothing for another length or an all-zero address.
std::optional<MacAddress> ParseAddress(const std::string& text) {
  MacAddress mac{};
  size_t pos = 0;
  for (size_t i = 0; i < mac.size(); ++i) {
    if (i > 0 && (pos >= text.size() || text[pos++] != ':')) return std::nullopt;
    if (pos + 2 > text.size()) return std::nullopt;
    const int hi = HexValue(text[pos]);
    const int lo = HexValue(text[pos + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    mac[i] = static_cast<uint8_t>(hi * 16 + lo);
    pos += 2;
  }
  if (pos != text.size()) return std::nullopt;
  if (std::all_of(mac.begin(), mac.end(), [](uint8_t b) { return b == 0; })) return std::nullopt;
  return mac;
}

std::vector<MacAddress> Adapters() {
  struct Found {
    bool hardware;
    String name;
    MacAddress mac;
  };
  std::vector<Found> found;
  const String folder = IncludeTrailingPathDelimiter(NetworkAdaptersFolder);
  for (const DirEntry& entry : ListDirectory(folder, u"*", EntryKind::Both)) {
    const String dir = folder + entry.name + PathDelim;
    std::ifstream in(NativePath(dir + u"address"));
    std::string line;
    if (!in || !std::getline(in, line)) continue;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (auto mac = ParseAddress(line)) {
      const bool hardware = DirectoryExists(dir + u"device") || FileExists(dir + u"device");
      found.push_back({hardware, entry.name, *mac});
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.hardware != b.hardware) return a.hardware;
    return a.name < b.name;
  });
  std::vector<MacAddress> result;
  for (const Found& f : found) result.push_back(f.mac);
  return result;
}

}  // namespace

uint8_t NetbiosEnumLana(uint8_t (&buffer)[256]) {
  std::fill(std::begin(buffer), std::end(buffer), uint8_t{0});
  const size_t count = std::min<size_t>(Adapters().size(), 255);
  buffer[0] = static_cast<uint8_t>(count);
  for (size_t i = 0; i < count; ++i) buffer[1 + i] = static_cast<uint8_t>(i);
  return kNrcGoodRet;
}

uint8_t NetbiosResetAdapter(uint8_t adapter, uint8_t /*sessions*/, uint8_t /*names*/) {
  return adapter < Adapters().size() ? kNrcGoodRet : kNrcBadAdapter;
}

uint8_t NetbiosAdapterStatus(uint8_t adapter, uint8_t (&address)[6]) {
  const std::vector<MacAddress> adapters = Adapters();
  if (adapter >= adapters.size()) return kNrcBadAdapter;
  std::copy(adapters[adapter].begin(), adapters[adapter].end(), address);
  return kNrcGoodRet;
}

String GetMACAddress() {
  try {
    uint8_t lanas[256];
    if (NetbiosEnumLana(lanas) != kNrcGoodRet) return {};
    const uint8_t adapter = lanas[1];
    if (NetbiosResetAdapter(adapter, 0, 0) != kNrcGoodRet) return {};
    uint8_t mac[6];
    if (NetbiosAdapterStatus(adapter, mac) != kNrcGoodRet) return {};
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    String text;
    for (uint8_t b : mac) {
      text.push_back(kHex[b >> 4]);
      text.push_back(kHex[b & 0x0F]);
    }
    return text;
  } catch (...) {
    return {};
  }
}

}  // namespace brennic
