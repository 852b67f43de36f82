// TSelectionList: a selection text ("1000..1999,!1500,30*") parsed once into sorted ranges, then
// asked for many values whether each is selected, and for the lowest and highest selected value
// so that a caller can first restrict its records to a key range. Texts compare in Icelandic
// order, case ignored; "*" and "?" are wildcards.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

// Scoped: the tagged values of the foundation use the same short names. PERSISTENT ordinals.
enum class TSelectionValueType : uint8_t { vtString = 0, vtDate = 1, vtInteger = 2 };

// One element of a selection: a text range (StrFrom..StrTo) or a number or packed-date range
// (IntFrom..IntTo), including or excluding (SkipItem).
class TSelectionRange {
 public:
  TSelectionValueType ValueType() const { return fValueType; }
  const String& StrFrom() const { return fStrFrom; }
  const String& StrTo() const { return fStrTo; }
  int32_t IntFrom() const { return fIntFrom; }
  int32_t IntTo() const { return fIntTo; }
  bool SkipItem() const { return fSkipItem; }
  // The range came from a single value ending in "*".
  bool LastIsWildchar() const { return fLastIsWildchar; }

 private:
  friend class TSelectionList;

  TSelectionValueType fValueType = TSelectionValueType::vtString;
  String fStrFrom;
  String fStrTo;
  int32_t fIntFrom = 0;
  int32_t fIntTo = 0;
  bool fSkipItem = false;
  bool fLastIsWildchar = false;
};

class TSelectionList {
 public:
  // The missing upper bound of a text range (two U+00FF).
  static const String kHighValue;

  void Clear() { fList.clear(); }
  // Parses value unless value, type and justification are those already set. With rightJust,
  // text parts are right-justified in 12 characters. Throws EConvertError for an integer part
  // that is no integer, or a date part that cannot be read.
  void SetSelection(const String& value, TSelectionValueType valueType, bool rightJust);
  const String& Value() const { return fValue; }
  int SelectionCount() const { return static_cast<int>(fList.size()); }
  // 0..SelectionCount()-1.
  const TSelectionRange& GetSelectionRange(int index) const { return fList.at(index); }

  // Every item is selected by an empty list; a text list answers only Valid(String), a number or
  // date list only Valid(int32_t) (the other form answers false). The item is compared as given
  // (a right-justified list expects right-justified items).
  bool Valid(const String& item) const;
  bool Valid(int32_t item) const;
  // True for a list of one range (the caller has restricted its records to it), else Valid.
  bool OnRangeAndValid(const String& item) const;
  // The lowest and highest bound of the including ranges; exclusions never count.
  String FirstValue() const;
  String LastValue() const;
  // No range, or an unbounded one and no exclusion.
  bool AllValues() const;

 private:
  void AddRange(String from, String to, bool wildcard);

  std::vector<TSelectionRange> fList;
  String fValue;
  TSelectionValueType fValueType = TSelectionValueType::vtString;
  bool fRightjust = false;
};

}  // namespace brennic
