/*
 * Checks that image lists are read from resource files on first request, kept in the holder and
 * reused, and that dialogs take their icon from the shared holder. The fixture points the global
 * resource path at a temporary folder and puts it back afterwards.
 */
#include "foundation/image_lists.h"

#include <gtest/gtest.h>

#include "foundation/message_dialogs.h"
#include "foundation/paths_manager.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

class ImageListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ThePathsManager().ResourcePath;
    ThePathsManager().ResourcePath = dir.Path();
  }
  void TearDown() override {
    ThePathsManager().ResourcePath = saved;
    // The holder was a local of the test body and is gone by now, so the pointer must not stay set
    // for later dialogs.
    SharedImageLists = nullptr;
  }
  test::TempDir dir;
  String saved;
};

TEST_F(ImageListTest, MissingResourceFilesAreErrors) {
  TImageListHolder holder;
  try {
    GetImageList16(holder);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Cannot find images resource file (ImageList16V3.res)");
  }
  try {
    GetImageList32(holder);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Finn ekki myndir (ImageList32.res)");
  }
  // A failed load leaves the holder empty.
  EXPECT_EQ(holder.images16, nullptr);
}

TEST_F(ImageListTest, LoadedOnceAndUsedByInformationDialogs) {
  test::WriteBytes(dir.File(u"imagelist32V2.RES"), "RES32");
  TImageListHolder holder;
  TImageList& first = GetImageList32(holder);
  EXPECT_EQ(first.ImageSize(), 32);
  EXPECT_EQ(first.Resource().size(), 5u);
  DeleteFileAt(dir.File(u"imagelist32V2.RES"));
  EXPECT_EQ(&GetImageList32(holder), &first);  // the file is looked for only once

  // Without a shared holder an information dialog has no icon, shown as -1. With one, information
  // and confirmation get an index, while an error dialog still has none.
  EXPECT_EQ(CreateStyledMessageDialog(u"i", mtInformation, {mbOK}, mbOK)->iconIndex, -1);
  SharedImageLists = &holder;
  EXPECT_EQ(CreateStyledMessageDialog(u"i", mtInformation, {mbOK}, mbOK)->iconIndex, 1);
  EXPECT_EQ(CreateStyledMessageDialog(u"q", mtConfirmation, {mbYes}, mbYes)->iconIndex, 92);
  EXPECT_EQ(CreateStyledMessageDialog(u"e", mtError, {mbOK}, mbOK)->iconIndex, -1);
}

}  // namespace
}  // namespace brennic
