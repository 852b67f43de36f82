// The JSON reader of the models, on the library's event interface: members are applied in the
// order of the text, unknown keys are skipped at any depth without recursion, and any fault
// refuses the whole text with an error naming the class, the key and the offset. The library's
// own messages quote the text read and are never passed on.
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/datetime.h"
#include "platform/case_fold.h"
#include "tables/so/si/si_json.h"
#include "tables/so/si/si_member_listing.h"
#include "vocabulary/enumerated_type_names.h"

namespace brennic {
namespace {

using Json = nlohmann::json;

// Reads bytes and keeps count of how many the parser has taken, for the offsets of errors.
struct CountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at;
  const char* start;
  // The parser works on its own copies of the iterator, so the count lives outside them, where
  // Reader can read it. It is set from the position, not added to, and so is right whichever copy
  // moves.
  size_t* taken;

  reference operator*() const { return *at; }
  CountingIterator& operator++() {
    ++at;
    *taken = static_cast<size_t>(at - start);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  // Position alone decides; start and taken are the same at both ends of a text.
  bool operator==(const CountingIterator& other) const { return at == other.at; }
  bool operator!=(const CountingIterator& other) const { return at != other.at; }
};

// Takes exactly count ASCII digits, with no sign or blank: "07" goes 0, then 0 * 10 + 7 = 7. The
// callers ask for four digits at most, so an int cannot overflow. After false, value may hold a
// part of the number.
bool ParseDigits(const std::string& text, size_t at, size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// The written form "yyyy-mm-ddThh:nn:ss.zzzZ", with or without the milliseconds.
bool ParseDateTime(const std::string& text, TDateTime& value) {
  // Only msec needs a starting value: the short form never sets it, while the others are set
  // before they are used.
  int year, month, day, hour, minute, second, msec = 0;
  // Checking the size first keeps the fixed positions below in range; 20 characters is the form
  // without milliseconds, 24 the form with them.
  if (!(text.size() == 20 || text.size() == 24)) return false;
  if (!ParseDigits(text, 0, 4, year) || text[4] != '-' || !ParseDigits(text, 5, 2, month) ||
      text[7] != '-' || !ParseDigits(text, 8, 2, day) || text[10] != 'T' ||
      !ParseDigits(text, 11, 2, hour) || text[13] != ':' || !ParseDigits(text, 14, 2, minute) ||
      text[16] != ':' || !ParseDigits(text, 17, 2, second)) {
    return false;
  }
  // Position 19 holds the point in the long form and the Z in the short one, which is why the Z is
  // looked for at the end.
  if (text.size() == 24 && (text[19] != '.' || !ParseDigits(text, 20, 3, msec))) return false;
  if (text.back() != 'Z') return false;
  TDateTime date, time;
  // The digit checks would let month 13 or hour 25 through; the two encoders are what refuses
  // them.
  if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, msec, time)) {
    return false;
  }
  // Before day 0 the time of day counts away from zero, so it is subtracted: day -2 at 06:00 is
  // -2.25, where adding would give -1.75. This is the only place value is written, so a refused
  // text leaves it alone.
  value = date >= 0 ? date + time : date - time;
  return true;
}

// Two passes, each from the class towards its bases, so a class's own member wins over a base's.
// Members not marked derived must match their key exactly, and only when none does are the derived
// ones tried by name.
const TSIMember* FindMember(const TSIClassInfo& info, const std::string& key) {
  for (const TSIClassInfo* c = &info; c != nullptr; c = c->base) {
    for (const TSIMember& member : c->members) {
      if (!member.derived && member.key == key) return &member;
    }
  }
  const String wanted = FromUtf8(key);
  for (const TSIClassInfo* c = &info; c != nullptr; c = c->base) {
    for (const TSIMember& member : c->members) {
      if (!member.derived) continue;
      const String name = FromUtf8(member.name);
      // A derived member answers to its name with or without the first character: one named
      // "fTotal" is found by "fTotal" and by "Total".
      if (SameTextLatin1(wanted, name) || SameTextLatin1(wanted, name.substr(1))) return &member;
    }
  }
  return nullptr;
}

// Builds the model on a stack of frames: an opening event pushes a frame, and its closing event
// pops it and hands the result to the frame below. A handler that returns false stops the parser.
// The flags and the stack are not reset, so one reader serves one text.
class Reader {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  // The class, the bytes and the counter are held by reference and must outlive the reader.
  Reader(const TSIClassInfo& rootClass, const std::string& bytes, const size_t* taken)
      : fRootClass(rootClass), fBytes(bytes), fTaken(taken) {}

  std::unique_ptr<TSIObject> TakeRoot() { return std::move(fRoot); }
  const std::optional<std::string>& Fault() const { return fFault; }
  bool NotAnObject() const { return fNotAnObject; }

  // --- the parser's events ---
  bool null() {
    if (Skipping()) return true;
    if (fFrames.empty()) return Started(false);
    Frame& top = fFrames.back();
    if (top.type == FrameType::List) {
      if (top.pending == ListKey::Skip) return Consumed(top);
      return Refuse("wrong kind of value");
    }
    if (top.type == FrameType::Array) return Refuse("wrong kind of value");
    if (top.skipValue) return Consumed(top);
    const TSIMember* member = Pending(top);
    if (member == nullptr) return false;
    // Null removes a child, and makes an object list absent rather than empty. Other kinds, plain
    // arrays among them, have no null form and refuse it.
    if (member->kind == TSIMemberKind::Child) {
      member->setChild(*top.object, nullptr);
    } else if (member->kind == TSIMemberKind::ObjectList) {
      member->setElements(*top.object, std::nullopt);
    } else {
      return Refuse("wrong kind of value");
    }
    return Consumed(top);
  }

  bool boolean(bool value) {
    return Scalar([&](const TSIMember& member, TSIObject& object) {
      if (member.kind != TSIMemberKind::Boolean) return Refuse("wrong kind of value");
      *static_cast<bool*>(member.address(object)) = value;
      return true;
    });
  }

  bool number_integer(number_integer_t value) { return Integer(value, value < 0); }
  bool number_unsigned(number_unsigned_t value) {
    // The cap keeps a number that is too large too large. A bare cast would turn
    // 18446744073709551615 into -1, which an Int32 member would accept; capped, it is refused as
    // out of range.
    return Integer(value > static_cast<number_unsigned_t>(std::numeric_limits<int64_t>::max())
                       ? std::numeric_limits<int64_t>::max()
                       : static_cast<int64_t>(value),
                   false);
  }

  bool number_float(number_float_t value, const string_t&) {
    return Scalar([&](const TSIMember& member, TSIObject& object) {
      // Numbers written with a fraction or an exponent come through this event even when their
      // value is whole, so 1.0 or 1e3 is refused for an integer member.
      if (member.kind == TSIMemberKind::Int32 || member.kind == TSIMemberKind::UInt8) {
        return Refuse("not an integer");
      }
      if (member.kind != TSIMemberKind::Double) return Refuse("wrong kind of value");
      if (!std::isfinite(value)) return Refuse("number out of range");
      *static_cast<double*>(member.address(object)) = value;
      return true;
    });
  }

  bool string(string_t& value) {
    return Scalar([&](const TSIMember& member, TSIObject& object) {
      switch (member.kind) {
        case TSIMemberKind::Text:
          *static_cast<String*>(member.address(object)) = FromUtf8(value);
          return true;
        case TSIMemberKind::DateTime:
          // Parses straight into the member, which is possible because ParseDateTime writes its
          // result only on success.
          if (!ParseDateTime(value, *static_cast<double*>(member.address(object)))) {
            return Refuse("not a date-time of the written form");
          }
          return true;
        case TSIMemberKind::Enumeration:
          // The cast names one enumeration type, so this branch holds only for members of that
          // type; a member of another enumeration needs a branch of its own.
          if (!EnumValueOfName(FromUtf8(value), *static_cast<TComboBox_SI_DocumentEncodingType*>(
                                                    member.address(object)))) {
            return Refuse("not a value of its enumeration");
          }
          return true;
        default:
          return Refuse("wrong kind of value");
      }
    });
  }

  // The parser's interface requires this handler; JSON text itself has no binary values.
  bool binary(binary_t&) { return Refuse("wrong kind of value"); }

  // The frame on top decides what the brace opens: the root, an element of an array, a child, or
  // the object written round an object list's array.
  bool start_object(std::size_t) {
    if (SkippedNesting(1)) return true;
    if (fFrames.empty()) {
      if (fRootSeen) return Refuse("wrong kind of value");
      fRootSeen = true;
      PushObject(fRootClass);
      return true;
    }
    Frame& top = fFrames.back();
    if (top.type == FrameType::Array) {
      PushObject(top.elementClass());
      return true;
    }
    if (top.type == FrameType::List) {
      if (top.pending == ListKey::Skip) return SkipNested(top);
      return Refuse("wrong kind of value");
    }
    if (top.skipValue) return SkipNested(top);
    const TSIMember* member = Pending(top);
    if (member == nullptr) return false;
    if (member->kind == TSIMemberKind::Child) {
      PushObject(member->elementClass());
      return true;
    }
    if (member->kind == TSIMemberKind::ObjectList) {
      // The object round the array is no model, so its frame has none. It keeps the element class
      // for the array inside, and the elements until the closing brace.
      Frame list;
      list.type = FrameType::List;
      list.elementClass = member->elementClass;
      fFrames.push_back(std::move(list));
      return true;
    }
    return Refuse("wrong kind of value");
  }

  bool key(string_t& key) {
    // Keys inside a skipped value belong to no frame; acting on them would change the state of the
    // object outside.
    if (fSkipDepth > 0) return true;
    Frame& top = fFrames.back();
    if (top.type == FrameType::List) {
      // "listHelper" always gives the elements, "items" only once a listHelper array has been read
      // in the same object, and then it replaces them. So listHelper [a] followed by items [b]
      // ends with b, while items [b] followed by listHelper [a] skips b and ends with a.
      if (key == "listHelper") {
        top.pending = ListKey::Elements;
      } else if (key == "items" && top.sawListHelper) {
        top.pending = ListKey::Elements;
      } else {
        top.pending = ListKey::Skip;
      }
      return true;
    }
    // An unknown key is marked here and its value dropped when it comes. A key that is repeated is
    // applied again, so for a scalar member the last value stays.
    top.member = FindMember(*top.info, key);
    top.skipValue = top.member == nullptr;
    return true;
  }

  bool end_object() {
    if (SkippedNesting(-1)) return true;
    Frame done = Pop();
    if (fFrames.empty()) {
      // The frame just popped was the root, so the model is complete and waits for TakeRoot.
      fRoot = std::move(done.object);
      return true;
    }
    Frame& parent = fFrames.back();
    // The elements reach the member only when the object round them closes. An object without an
    // elements key thus gives an empty list, where a null gives an absent one.
    if (done.type == FrameType::List) {
      parent.member->setElements(*parent.object, std::move(done.elements));
      return Consumed(parent);
    }
    if (parent.type == FrameType::Array) {
      parent.elements.push_back(std::move(done.object));
      return true;
    }
    parent.member->setChild(*parent.object, std::move(done.object));
    return Consumed(parent);
  }

  bool start_array(std::size_t) {
    if (SkippedNesting(1)) return true;
    if (fFrames.empty()) return Started(true);
    Frame& top = fFrames.back();
    if (top.type == FrameType::Array) return Refuse("wrong kind of value");
    if (top.type == FrameType::List) {
      if (top.pending == ListKey::Skip) return SkipNested(top);
      if (top.pending != ListKey::Elements) return Refuse("wrong kind of value");
      PushArray(top.elementClass);
      return true;
    }
    if (top.skipValue) return SkipNested(top);
    // Only a member of kind Array takes a bare array; an object list has to come inside its
    // object.
    const TSIMember* member = Pending(top);
    if (member == nullptr) return false;
    if (member->kind != TSIMemberKind::Array) return Refuse("wrong kind of value");
    PushArray(member->elementClass);
    return true;
  }

  bool end_array() {
    if (SkippedNesting(-1)) return true;
    Frame done = Pop();
    // There is a parent, since start_array refuses an array as the first value.
    Frame& parent = fFrames.back();
    if (parent.type == FrameType::List) {
      // The elements wait in the list's frame, because an "items" array may still follow and
      // replace them.
      parent.elements = std::move(done.elements);
      parent.sawListHelper = true;
      parent.pending = ListKey::None;
      return true;
    }
    parent.member->setElements(*parent.object, std::move(done.elements));
    return Consumed(parent);
  }

  // Takes the parser's own position, not the running count. A fault already recorded is kept, as
  // it is the earlier one.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    if (!fFault) fFault = Describe(position, "malformed JSON");
    return false;
  }

 private:
  enum class FrameType { Object, Array, List };
  enum class ListKey { None, Elements, Skip };
  // Object frames use object, info, member and skipValue. Array frames use elementClass and
  // elements; List frames use those two together with pending and sawListHelper.
  struct Frame {
    FrameType type = FrameType::Object;
    std::unique_ptr<TSIObject> object;
    const TSIClassInfo* info = nullptr;
    const TSIMember* member = nullptr;  // the member whose value comes next
    bool skipValue = false;
    const TSIClassInfo& (*elementClass)() = nullptr;
    // In an Array frame the elements gathered so far, in a List frame those of the last array that
    // closed.
    TSIElements elements;
    ListKey pending = ListKey::None;
    bool sawListHelper = false;
  };

  bool Skipping() const { return fSkipDepth > 0; }
  // Inside a skipped value only the nesting is counted.
  bool SkippedNesting(int step) {
    // For an unknown key with the value {"a":[1]} the depth goes 1, 2, 1, 0. The step that reaches
    // 0 still returns true, so the closing brace of the skipped value is not taken for the end of
    // a frame.
    if (fSkipDepth == 0) return false;
    fSkipDepth += step;
    return true;
  }
  Frame Pop() {
    // The frame is moved out before pop_back destroys it; references to it taken earlier must not
    // be used afterwards.
    Frame done = std::move(fFrames.back());
    fFrames.pop_back();
    return done;
  }

  // The first value must open an object; a null gives no object.
  bool Started(bool opensArray) {
    if (!fFrames.empty()) return true;
    // A lone null is a valid text and is only noted. An array sets fNotAnObject instead and stops
    // the parse without a fault text, since JsonToObject has a message of its own for that.
    if (!fRootSeen && !opensArray) {
      fRootSeen = true;
      fRootNull = true;
      return true;
    }
    fNotAnObject = true;
    return false;
  }

  // Null means that the refusal is already recorded, so callers just return false.
  const TSIMember* Pending(Frame& top) {
    if (top.member == nullptr) Refuse("wrong kind of value");
    return top.member;
  }

  // Makes the frame ready for its next key. With member cleared, a later fault is not blamed on a
  // key already finished. It returns true so that handlers can end with it.
  bool Consumed(Frame& frame) {
    frame.member = nullptr;
    frame.skipValue = false;
    if (frame.type == FrameType::List) frame.pending = ListKey::None;
    return true;
  }

  bool SkipNested(Frame& frame) {
    // The frame is done with the key before its nested value has been read; from here the depth
    // count alone swallows the events up to the closing one.
    Consumed(frame);
    fSkipDepth = 1;
    return true;
  }

  // The common path of booleans, numbers and texts. The checks run first, so apply gets a known
  // member and an open object, and has only to check the kind and store the value. It returns
  // false only after Refuse.
  template <class Apply>
  bool Scalar(Apply apply) {
    if (Skipping()) return true;
    if (fFrames.empty()) {
      // A text that is just a number, a string or a boolean ends here, with the flag in place of a
      // fault.
      fNotAnObject = true;
      return false;
    }
    Frame& top = fFrames.back();
    if (top.type == FrameType::List) {
      if (top.pending == ListKey::Skip) return Consumed(top);
      return Refuse("wrong kind of value");
    }
    // Array elements have to be objects, so a plain value directly in an array is refused.
    if (top.type == FrameType::Array) return Refuse("wrong kind of value");
    if (top.skipValue) return Consumed(top);
    const TSIMember* member = Pending(top);
    if (member == nullptr) return false;
    if (!apply(*member, *top.object)) return false;
    return Consumed(top);
  }

  bool Integer(int64_t value, bool) {
    return Scalar([&](const TSIMember& member, TSIObject& object) {
      switch (member.kind) {
        case TSIMemberKind::Int32:
          if (value < std::numeric_limits<int32_t>::min() ||
              value > std::numeric_limits<int32_t>::max()) {
            return Refuse("number out of range");
          }
          *static_cast<int32_t*>(member.address(object)) = static_cast<int32_t>(value);
          return true;
        case TSIMemberKind::UInt8:
          if (value < 0 || value > 255) return Refuse("number out of range");
          *static_cast<uint8_t*>(member.address(object)) = static_cast<uint8_t>(value);
          return true;
        // A whole number is welcome in a Double member: 5 and 5.0 read alike.
        case TSIMemberKind::Double:
          *static_cast<double*>(member.address(object)) = static_cast<double>(value);
          return true;
        default:
          return Refuse("wrong kind of value");
      }
    });
  }

  void PushObject(const TSIClassInfo& info) {
    Frame frame;
    frame.type = FrameType::Object;
    frame.info = &info;
    // Members that the text does not mention keep the values create() gave them.
    frame.object = info.create();
    // push_back may move the whole stack, which ends references to its frames. That is why
    // start_object and start_array return right after pushing.
    fFrames.push_back(std::move(frame));
  }

  void PushArray(const TSIClassInfo& (*elementClass)()) {
    Frame frame;
    frame.type = FrameType::Array;
    frame.elementClass = elementClass;
    fFrames.push_back(std::move(frame));
  }

  bool Refuse(const char* why) {
    // The first fault is the one reported. The count is of bytes already taken, so the offset lies
    // after the start of the offending value.
    if (!fFault) fFault = Describe(*fTaken, why);
    return false;
  }

  // The innermost object's class and the key of its member being read.
  std::string Describe(size_t offset, const char* why) const {
    const TSIClassInfo* info = &fRootClass;
    const TSIMember* member = nullptr;
    // Array and List frames are passed over, as they have no model. A fault directly in an array
    // therefore names the object that holds the array and the array's key; with no object open the
    // root class is named.
    for (auto frame = fFrames.rbegin(); frame != fFrames.rend(); ++frame) {
      if (frame->type == FrameType::Object) {
        info = frame->info;
        member = frame->member;
        break;
      }
    }
    std::string text = std::string(info->name) + ": the JSON text cannot be read at offset " +
                       std::to_string(TextOffset(offset));
    if (member != nullptr) text += ", key \"" + member->key + "\"";
    return text + ": " + why;
  }

  // The offset in UTF-16 units of the text, as the system counts positions.
  size_t TextOffset(size_t byteOffset) const {
    size_t units = 0;
    for (size_t i = 0; i < byteOffset && i < fBytes.size(); ++i) {
      const auto byte = static_cast<unsigned char>(fBytes[i]);
      // Continuation bytes add nothing, a lead byte from 0xF0 up adds 2 for a surrogate pair, and
      // others add 1. For "aé" the 3 bytes give 2 units.
      if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
  }

  const TSIClassInfo& fRootClass;
  const std::string& fBytes;
  const size_t* fTaken;
  std::vector<Frame> fFrames;
  std::unique_ptr<TSIObject> fRoot;
  std::optional<std::string> fFault;
  int fSkipDepth = 0;
  bool fRootSeen = false;
  bool fRootNull = false;
  bool fNotAnObject = false;

 public:
  bool RootNull() const { return fRootNull; }
};

}  // namespace

std::unique_ptr<TSIObject> JsonToObject(const String& text, const TSIClassInfo& modelClass) {
  if (text.empty()) return nullptr;
  // The bytes have to stay in place for the whole parse, as the iterators and the reader point
  // into them.
  const std::string bytes = ToUtf8(text);
  size_t taken = 0;
  Reader reader(modelClass, bytes, &taken);
  CountingIterator first{bytes.data(), bytes.data(), &taken};
  CountingIterator last{bytes.data() + bytes.size(), bytes.data(), &taken};
  // The parse is strict by default, so anything but white space after the closing brace is an
  // error as well.
  const bool read = Json::sax_parse(first, last, &reader);
  // Asked before the fault, because the handlers that set this flag stop the parser without
  // recording one.
  if (reader.NotAnObject()) throw ESIJsonError(u"The input value is not a valid Object");
  if (!read || reader.Fault()) {
    throw ESIJsonError(FromUtf8(reader.Fault().value_or(std::string(modelClass.name) +
                                                        ": the JSON text cannot be read")));
  }
  if (reader.RootNull()) return nullptr;
  // Reached only when the whole text was read. On a fault the exception leaves first, and the
  // unfinished objects are destroyed with the reader.
  return reader.TakeRoot();
}

}  // namespace brennic
