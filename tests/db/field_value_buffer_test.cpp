// A buffer field whose size could not be set has no value buffer: copying into it or out of it is
// refused, so that neither copy runs past the empty buffer.
#include <gtest/gtest.h>

#include <functional>

#include "db/database_error.h"
#include "db/field/field.h"
#include "fake_field_table.h"

namespace brennic {
namespace field_value_buffer_test {
namespace {

TEST(FieldValueBuffer, AFieldLeftWithoutItsBufferRefusesBothCopies) {
  auto field = MakeBufferField(1018, 8, u"Name");
  try {
    field->SetDataSize(0);
    FAIL() << "a zero size was taken";
  } catch (const EvqDatabaseError& error) {
    EXPECT_EQ(error.ErrorNumber(), kErrFieldSizeZero);
  }
  uint8_t bytes[8] = {'a', 'b', 0, 0, 0, 0, 0, 0};
  const std::function<void()> copies[] = {
      [&] { field->SetInternalBufferValue(bytes); },
      [&] { field->GetInternalBufferValue(bytes); },
  };
  for (const auto& copy : copies) {
    try {
      copy();
      ADD_FAILURE() << "a copy ran without a value buffer";
    } catch (const EvqDatabaseError& error) {
      EXPECT_EQ(error.ErrorNumber(), kErrFieldValueInvalid);
      EXPECT_NE(error.Message().find(u"Field \"Name\" has no valuebuffer"), String::npos)
          << ToUtf8(error.Message());
    }
  }
}

}  // namespace
}  // namespace field_value_buffer_test
}  // namespace brennic
