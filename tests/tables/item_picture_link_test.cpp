// The picture link an item's post stores over real files: only for a picture that is in the
// company's picture folder, one link per item, edited when the picture changes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/definitions/generated/in_records.h"
#include "support/temp_dir.h"
#include "tables/control_settings.h"
#include "tables/in/items_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace item_picture_link_test {

// Posts items with a picture through the items table and reads the image link rows back as one
// line of text to compare. A temporary folder holding two small files serves as the picture
// folder, and the two control strings below tell the lookup where it is. The settings have to be
// written and the stored values cleared before the post whose link is checked. The expected text
// needs the item's record id, so it is put together after that post.
constexpr int32_t kBrowseImagePath = 24664;   // control string "INDEFAULTBROWSEIMAGEPATH"
constexpr int32_t kDefaultPicturePath = 27;   // control string "GE-DEFAULTPICTUREPATH"

class ItemPictureLinks : public PlannedTablesTest {
 protected:
  ItemPictureLinks()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD", u"GEDEFREC",
                           u"USERS", u"CURHEADS", u"CURLINES", u"INSLCODE", u"INPLCODE", u"GETAXCOD",
                           u"INITMWH", u"INWHOUSE", u"INCPWH", u"INPRTRAN", u"GELINKS", u"GEMEMO",
                           u"INITMVND", u"INGROUPS", u"GEIMLINK", u"INCUPRIC", u"EMCOUMAT", u"ARINCODE",
                           u"INBATCH", u"INUCLINK", u"ORGRLINK", u"SOLINE", u"INTRANS", u"GESPERSN",
                           u"GEEMPL", u"ORGRHEAD", u"SOPLINE"}) {
    // The link depends on the file being found, so both files are written before an item is
    // posted. No engin.jpg is made, which gives the first test its missing picture.
    std::ofstream(ToUtf8(pictures.File(u"mynd.jpg"))) << "jpg";
    std::ofstream(ToUtf8(pictures.File(u"ny.png"))) << "png";
    items = Open<TTableINItems>();
  }
  // The item posted with the picture (a new item, or an edit of the stored one).
  void PostWithPicture(const String& code, const String& picture) {
    // Index 1 is keyed by the item code, so Findkey decides between the two ways: the first post
    // of a code inserts, the next one edits the stored item.
    items->SetIndexNumber(1);
    if (items->Findkey({Variant::Str(code)})) {
      items->Edit();
    } else {
      items->Insert();
      items->Obj()->ItemCode()->SetAsString(code);
    }
    items->vqFieldByName(u"Picture", true)->SetAsString(picture);
    items->Post();
  }
  // "type/table/record name path" of each image link, separated by "; "; the table layer numbers
  // the links.
  String Links() {
    // A table of its own for each call, so the position of the items table is left alone. With
    // record id 5 a link reads "0/9216/5/ mynd.jpg /myndir/"; no links give an empty text.
    auto links = database->Factory(IDTABLEGEIMAGELINKS, u"COMPANY");
    String text;
    for (links->First(); !links->Eof(); links->Next()) {
      if (!text.empty()) text += u"; ";
      for (const char16_t* name : {u"ImageType", u"TableId", u"TableRecordId"}) {
        text += links->vqFieldByName(name)->GetAsString() + u"/";
      }
      text += u" " + links->vqFieldByName(u"ImageName")->GetAsString() + u" " +
              links->vqFieldByName(u"ImagePath")->GetAsString();
    }
    return text;
  }
  // Leaves the items table standing on the item it finds, which the second test needs for its
  // direct Edit. The "?" for a missing item cannot match a stored numeric id.
  String ItemRecordId(const String& code) {
    items->SetIndexNumber(1);
    return items->Findkey({Variant::Str(code)}) ? IntToStr(items->Obj()->RecordId()->GetAsInteger()) : u"?";
  }

  // Declared before the items table, so the folder exists when the constructor writes into it and
  // is removed after the table is closed.
  TempDir pictures;
  std::unique_ptr<TTableINItems> items;
};

TEST_F(ItemPictureLinks, APictureInTheCompanysFolderIsLinkedByItsFileAndFolder) {
  const struct {
    const char* name;
    const char16_t* browseFolder;  // null: the picture folder
    const char16_t* defaultFolder;
    const char16_t* picture;
    bool linked;
  } cases[] = {
      {"in the browse folder", nullptr, u"", u"/myndir/mynd.jpg", true},
      {"a blank browse folder gives the default one", u"   ", nullptr, u"/myndir/mynd.jpg", true},
      {"not in the folder", nullptr, u"", u"/myndir/engin.jpg", false},
      {"no file named", nullptr, u"", u"/myndir/", false},
  };
  // A new code per case, I1 to I4, makes every post an insert, so a case cannot pass by editing
  // the link of an earlier one.
  int32_t number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const String code = u"I" + IntToStr(++number);
    database->SetGeCtrlString(kBrowseImagePath, c.browseFolder != nullptr ? String(c.browseFolder) : pictures.Path());
    database->SetGeCtrlString(kDefaultPicturePath, c.defaultFolder != nullptr ? String(c.defaultFolder) : pictures.Path());
    database->ClearStoreValue();
    // Taken before the post because links of earlier cases stay in the file: the second case
    // expects the first link, "; " and its own.
    const String before = Links();
    PostWithPicture(code, c.picture);
    const String added = u"0/9216/" + ItemRecordId(code) + u"/ mynd.jpg /myndir/";
    EXPECT_EQ(Links(), c.linked ? (before.empty() ? added : before + u"; " + added) : before);
  }
}

TEST_F(ItemPictureLinks, ANewPictureEditsTheItemsLinkAndAnUnchangedOneLeavesIt) {
  database->SetGeCtrlString(kBrowseImagePath, pictures.Path());
  database->ClearStoreValue();
  PostWithPicture(u"I1", u"/myndir/mynd.jpg");
  PostWithPicture(u"I1", u"/adrar/ny.png");
  const String id = ItemRecordId(u"I1");
  EXPECT_EQ(Links(), u"0/9216/" + id + u"/ ny.png /adrar/");
  // Edit needs no search here, since ItemRecordId left the table on I1. Only the description
  // changes, so the link must survive a post that does not touch the picture.
  items->Edit();
  items->Obj()->Description()->SetAsString(u"Vara");
  items->Post();
  EXPECT_EQ(Links(), u"0/9216/" + id + u"/ ny.png /adrar/");
}

}  // namespace item_picture_link_test
}  // namespace brennic::test
