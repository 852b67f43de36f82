// The JSON writer of the models. Our own, since the form is fixed by the suite's other programs:
// every character outside 32..127 as a \u escape with lower-case hex digits, doubles in the
// general form with 15 significant digits and ".0" when the text has no point and no exponent.
// What no reading would give back is refused, naming the member, never its value.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/datetime.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "tables/so/si/si_json.h"
#include "tables/so/si/si_member_listing.h"
#include "vocabulary/enumerated_type_names.h"

namespace brennic {
namespace {

class Writer {
 public:
  void Object(const TSIObject& object) {
    fOut += '{';
    bool first = true;
    for (const TSIClassInfo* info = &object.ClassInfo(); info != nullptr; info = info->base) {
      for (const TSIMember& member : info->members) {
        if (!first) fOut += ',';
        first = false;
        fOut += '"';
        fOut += member.key;
        fOut += "\":";
        Value(*info, member, object);
      }
    }
    fOut += '}';
  }

  std::string& Text() { return fOut; }

 private:
  [[noreturn]] static void Refuse(const TSIClassInfo& info, const TSIMember& member,
                                  const char* why) {
    throw ESIJsonError(FromUtf8(std::string(info.name) + "." + member.key +
                                " cannot be written to JSON: " + why));
  }

  void Value(const TSIClassInfo& info, const TSIMember& member, const TSIObject& object) {
    auto& target = const_cast<TSIObject&>(object);
    switch (member.kind) {
      case TSIMemberKind::Int32:
        fOut += std::to_string(*static_cast<const int32_t*>(member.address(target)));
        break;
      case TSIMemberKind::UInt8:
        fOut += std::to_string(*static_cast<const uint8_t*>(member.address(target)));
        break;
      case TSIMemberKind::Double:
        Number(info, member, *static_cast<const double*>(member.address(target)));
        break;
      case TSIMemberKind::Boolean:
        fOut += *static_cast<const bool*>(member.address(target)) ? "true" : "false";
        break;
      case TSIMemberKind::DateTime:
        DateTime(info, member, *static_cast<const double*>(member.address(target)));
        break;
      case TSIMemberKind::Text:
        Text(info, member, *static_cast<const String*>(member.address(target)));
        break;
      case TSIMemberKind::Enumeration: {
        const std::u16string_view name = EnumValueName(
            *static_cast<const TComboBox_SI_DocumentEncodingType*>(member.address(target)));
        if (name.empty()) Refuse(info, member, "not a value of its enumeration");
        Text(info, member, String(name));
        break;
      }
      case TSIMemberKind::Child: {
        const TSIObject* child = member.child(object);
        if (child == nullptr) {
          fOut += "null";
        } else {
          Object(*child);
        }
        break;
      }
      case TSIMemberKind::Array:
        Elements(*member.elements(object));
        break;
      case TSIMemberKind::ObjectList: {
        const auto elements = member.elements(object);
        if (!elements) {
          fOut += "null";
        } else {
          fOut += "{\"ownsObjects\":true,\"listHelper\":";
          Elements(*elements);
          fOut += '}';
        }
        break;
      }
    }
  }

  void Elements(const std::vector<const TSIObject*>& elements) {
    fOut += '[';
    for (size_t i = 0; i < elements.size(); ++i) {
      if (i > 0) fOut += ',';
      Object(*elements[i]);
    }
    fOut += ']';
  }

  void Number(const TSIClassInfo& info, const TSIMember& member, double value) {
    if (!std::isfinite(value)) Refuse(info, member, "not a finite number");
    String text = FloatToStr(value);
    bool pointOrExponent = false;
    for (char16_t& unit : text) {
      if (unit == FormatSettings.DecimalSeparator) unit = u'.';
      if (unit == u'.' || unit == u'E' || unit == u'e') pointOrExponent = true;
    }
    fOut += ToUtf8(text);
    if (!pointOrExponent) fOut += ".0";
  }

  void DateTime(const TSIClassInfo& info, const TSIMember& member, TDateTime value) {
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    if (year == 0) Refuse(info, member, "not a date-time of years 1 to 9999");
    DecodeTime(value, hour, minute, second, msec);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "\"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3dZ\"", year, month,
                  day, hour, minute, second, msec);
    fOut += buffer;
  }

  void Text(const TSIClassInfo& info, const TSIMember& member, const String& text) {
    fOut += '"';
    for (size_t i = 0; i < text.size(); ++i) {
      const char16_t unit = text[i];
      const bool high = unit >= 0xD800 && unit <= 0xDBFF;
      const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
      if (high && !(i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)) {
        Refuse(info, member, "a text with an unpaired surrogate");
      }
      if (low && !(i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF)) {
        Refuse(info, member, "a text with an unpaired surrogate");
      }
      if (unit == u'"') {
        fOut += "\\\"";
      } else if (unit == u'\\') {
        fOut += "\\\\";
      } else if (unit < 32 || unit > 127) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
        fOut += escape;
      } else {
        fOut += static_cast<char>(unit);
      }
    }
    fOut += '"';
  }

  std::string fOut;
};

}  // namespace

String ObjectToJsonString(const TSIObject& object) {
  Writer writer;
  writer.Object(object);
  return FromUtf8(writer.Text());
}

}  // namespace brennic
