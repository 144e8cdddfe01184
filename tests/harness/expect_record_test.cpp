// expect_record names what differs only as well as its field tables: each
// table must cover its record byte for byte, and a change in any one field
// must be reported under that field's name and no other.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "expect_record.h"

namespace {

template <typename T>
class RecordFieldTable : public ::testing::Test {};

using Records = ::testing::Types<ModuleLinkage, ImportEntry, GaugeHeader, StaticElement, NeedleElement, StringElement,
                                 SliderElement, IconElement, ModuleVariable, ScalePoint, FailureEntry, MouseArea>;
TYPED_TEST_SUITE(RecordFieldTable, Records);

// next holds the byte where the previous field ended, so a gap, an overlap or a wrong order fails
// at the first field that breaks the chain. After a field at offset 4 of size 4, the following one
// must start at 8. Padding needs an entry of its own for the same reason.
TYPED_TEST(RecordFieldTable, CoversEveryByteInOrder) {
  size_t next = 0;
  for (const RecordField& f : record_fields<TypeParam>()) {
    EXPECT_EQ(f.offset, next) << f.name << ": expected to start at " << next << ", starts at " << f.offset;
    EXPECT_GT(f.size, 0u) << f.name;
    next = f.offset + f.size;
  }
  EXPECT_EQ(next, sizeof(TypeParam)) << "the table ends at " << next << " of " << sizeof(TypeParam) << " bytes";
}

TYPED_TEST(RecordFieldTable, NamesTheOneFieldThatDiffers) {
  const TypeParam expected{};
  EXPECT_EQ(record_differences(&expected, &expected, sizeof expected, record_fields<TypeParam>()), "");
  for (const RecordField& f : record_fields<TypeParam>()) {
    TypeParam got{};
    // Changing the last byte, such as byte 27 for a 4-byte field at offset 24, catches a
    // comparison that stops before the field's end.
    reinterpret_cast<unsigned char*>(&got)[f.offset + f.size - 1] = 0x5A;
    const std::string differences = record_differences(&got, &expected, sizeof got, record_fields<TypeParam>());
    const std::string line = "  " + std::string(f.name) + " (offset " + std::to_string(f.offset) + "): ";
    // rfind with position 0 matches at the very start or not at all, so a line for another field
    // ahead of this one fails.
    EXPECT_EQ(differences.rfind(line, 0), 0u) << f.name << ": got\n" << differences;
    // An empty text would pass here, since npos equals size() - 1 when the size is 0, but the
    // prefix check above has already failed it.
    EXPECT_EQ(differences.find('\n'), differences.size() - 1) << f.name << ": one line only, got\n" << differences;
  }
}

TEST(ExpectRecord, ShowsBothValuesOfTheField) {
  const MouseArea expected{.kind = kMouseRegion, .cursor = -1, .help_id = 0xA031};
  MouseArea got = expected;
  got.help_id = 0xA41F;
  EXPECT_EQ(record_differences(&got, &expected, sizeof got, record_fields<MouseArea>()),
            "  help_id (offset 24): expected 0x0000A031 (41009), got 0x0000A41F (42015)\n");
  ScalePoint point{.x = 1, .y = 2, .value = 5.0};
  ScalePoint other = point;
  other.value = 10.0;
  EXPECT_EQ(record_differences(&other, &point, sizeof point, record_fields<ScalePoint>()),
            "  value (offset 8): expected 0x4014000000000000 (f64 5), got 0x4024000000000000 (f64 10)\n");
}

}  // namespace
