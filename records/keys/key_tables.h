// Internal to records/keys (and its tests): the rows behind the key and default functions.
#pragma once

#include <span>

#include "platform/text.h"
#include "records/keys/id_rows.h"

namespace brennic {

// The keys as declared; a few are longer than a stored key and are cut when read.
std::span<const IdText> ControlNumberKeyRows();
std::span<const IdText> ControlStringKeyRows();
// The stored key of a control id: its row's key, or its decimal digits, cut to a stored key.
String StoredKeyOf(std::span<const IdText> keys, int32_t id);

struct NumberSeriesRow {
  int32_t id;
  std::u16string_view key;
  std::u16string_view description;  // empty when the series has none
};
std::span<const NumberSeriesRow> NumberSeriesRows();

std::span<const IdNumber> ControlNumberDefaultRows();

// The text defaults by the way each is made.
enum class UrlScheme : uint8_t { kHttp, kHttps };
struct ServiceAddressRow {
  int32_t id;
  int32_t hostKeyId;  // the control string whose key names the configured host
  UrlScheme scheme;
  int32_t port;              // 0: none written
  std::u16string_view path;  // "" when the address has none
};
struct CaptionRow {
  int32_t id;
  int32_t catalogueId;
  std::u16string_view text;
};
struct FontRow {
  int32_t id;
  uint8_t styles;  // FontStyle bits
  int32_t pointSize;
};
std::span<const IdText> LiteralTextDefaultRows();
std::span<const ServiceAddressRow> ServiceAddressRows();
// Configured whole under their own key: no fixed form is built in.
struct IdOnly {
  int32_t id;
};
std::span<const IdOnly> ConfiguredTextDefaultRows();
// "\\<host>\<folder>", the host configured under the key of hostKeyId.
struct NetworkShareRow {
  int32_t id;
  int32_t hostKeyId;
  std::u16string_view folder;
};
std::span<const NetworkShareRow> NetworkShareRows();
std::span<const CaptionRow> CaptionRows();
std::span<const FontRow> FontRows();

}  // namespace brennic
