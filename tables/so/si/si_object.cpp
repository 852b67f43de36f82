// The root of the health-insurance models: the defaults of Create, Clone through the JSON form,
// and the member-by-member comparison the classes' Equals use.
#include <cmath>
#include <cstring>

#include "tables/so/si/si_json.h"
#include "tables/so/si/si_member_listing.h"

namespace brennic {

// Numeric, date, Boolean and enumeration members all draw on the one defaultNumber, cast to the
// type that kind names. That type must match the real member, since the address is untyped and a
// wrong kind would write over it in the wrong size or form.
void SetOwnDefaults(TSIObject& object, const TSIClassInfo& info) {
  for (const TSIMember& member : info.members) {
    switch (member.kind) {
      case TSIMemberKind::Int32:
        *static_cast<int32_t*>(member.address(object)) = static_cast<int32_t>(member.defaultNumber);
        break;
      case TSIMemberKind::UInt8:
        *static_cast<uint8_t*>(member.address(object)) = static_cast<uint8_t>(member.defaultNumber);
        break;
      case TSIMemberKind::Double:
      case TSIMemberKind::DateTime:
        *static_cast<double*>(member.address(object)) = member.defaultNumber;
        break;
      case TSIMemberKind::Boolean:
        *static_cast<bool*>(member.address(object)) = member.defaultNumber != 0;
        break;
      case TSIMemberKind::Text:
        *static_cast<String*>(member.address(object)) = member.defaultText;
        break;
      case TSIMemberKind::Enumeration:
        *static_cast<TComboBox_SI_DocumentEncodingType*>(member.address(object)) =
            static_cast<TComboBox_SI_DocumentEncodingType>(member.defaultNumber);
        break;
      case TSIMemberKind::Child:
        // A child not marked defaultNewChild stays as the constructor left it, as do the arrays
        // and object lists below.
        if (member.defaultNewChild) member.setChild(object, member.elementClass().create());
        break;
      case TSIMemberKind::Array:
      case TSIMemberKind::ObjectList:
        break;
    }
  }
}

// Rounds both moments to whole milliseconds first, so tiny floating-point differences do not
// count. At 10.6 and 11.4 ms both sides round to 11 and are equal; at 10.4 and 10.6 ms they give
// 10 and 11 and differ, though they lie closer together.
bool SameDateTimeToTheMillisecond(TDateTime a, TDateTime b) {
  return std::llround(a * kMSecsPerDay) == std::llround(b * kMSecsPerDay);
}

// Stops at the first member that differs. Children, arrays and object lists pass as equal here, so
// an Equals that cares about them must compare them itself.
bool OwnPlainMembersEqual(const TSIClassInfo& info, const TSIObject& a, const TSIObject& b,
                          std::initializer_list<const char*> exceptKeys) {
  auto& left = const_cast<TSIObject&>(a);
  auto& right = const_cast<TSIObject&>(b);
  for (const TSIMember& member : info.members) {
    bool skipped = false;
    for (const char* key : exceptKeys) skipped = skipped || member.key == key;
    if (skipped) continue;
    // A member without an address leaves x and y null. The plain kinds dereference them, so such a
    // member must have an address or be named in exceptKeys, which is tested first.
    const void* x = member.address != nullptr ? member.address(left) : nullptr;
    const void* y = member.address != nullptr ? member.address(right) : nullptr;
    bool equal = true;
    switch (member.kind) {
      case TSIMemberKind::Int32:
        equal = *static_cast<const int32_t*>(x) == *static_cast<const int32_t*>(y);
        break;
      case TSIMemberKind::UInt8:
        equal = *static_cast<const uint8_t*>(x) == *static_cast<const uint8_t*>(y);
        break;
      case TSIMemberKind::Double:
        equal = *static_cast<const double*>(x) == *static_cast<const double*>(y);
        break;
      case TSIMemberKind::DateTime:
        equal = SameDateTimeToTheMillisecond(*static_cast<const double*>(x),
                                             *static_cast<const double*>(y));
        break;
      case TSIMemberKind::Boolean:
        equal = *static_cast<const bool*>(x) == *static_cast<const bool*>(y);
        break;
      case TSIMemberKind::Text:
        equal = *static_cast<const String*>(x) == *static_cast<const String*>(y);
        break;
      case TSIMemberKind::Enumeration:
        equal = *static_cast<const TComboBox_SI_DocumentEncodingType*>(x) ==
                *static_cast<const TComboBox_SI_DocumentEncodingType*>(y);
        break;
      case TSIMemberKind::Child:
      case TSIMemberKind::Array:
      case TSIMemberKind::ObjectList:
        break;
    }
    if (!equal) return false;
  }
  return true;
}

// What the JSON form leaves out is missing from the copy unless AfterClone, run on the copy before
// it is returned, puts it back.
std::unique_ptr<TSIObject> TSIObject::Clone() const {
  auto copy = JsonToObject(ObjectToJsonString(*this), ClassInfo());
  copy->AfterClone();
  return copy;
}

}  // namespace brennic
