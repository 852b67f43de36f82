// The catalogue's texts as the suite ships them; they are data and stay exactly as written.
#include "foundation/message_catalogue.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "foundation/messages.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// How the "%s" specifiers of an entry are filled.
enum class Fill : uint8_t {
  // The usual choice, also for texts without any "%s", which then get an empty argument list. The
  // caller's parameters play no part in this step; they enter later through the numbered markers
  // "%1", "%2" and "%3". Entry 4112, for instance, ends in ":%s%1": the "%s" stands for the line
  // break and "%1" for parameter 1. A "%s" in an entry with this fill can therefore never show a
  // parameter.
  kLineFeeds,        // every "%s" a line feed
  // Used by entry 4437 alone. In this value and the ones after it the parameters go into the "%s"
  // specifiers by position, so the text needs exactly as many of them as the value names: one here
  // and for kP1, two for kP1P2, three for kP1P2P3. The entries with these fills carry no numbered
  // markers.
  kP1WithoutBlanks,  // parameter 1 with every blank removed
  kP1,
  kP1P2,
  kP1P2P3,
};

// One row ties a message number to its text, its message id and the rule for its arguments. The
// rows are constants with static storage, so a pointer to one stays valid for the whole run and
// nobody frees it. A new row needs two things the compiler does not check: its place in the number
// order, and a fill that fits the specifiers in its text.
struct CatalogueEntry {
  // The key that callers ask for and that the search relies on. Sixteen bits reach 32767, well
  // above the last number here, 4472, and a constant that did not fit would not compile in the
  // braces of a row. The numbers have gaps, such as 4111 and 4143 to 4148, so a row's index cannot
  // be worked out from its number.
  int16_t number;
  // Handed to FormatCatalogMessage along with the text; it has no part in the search. It mostly
  // rises with the number but is not derived from it: 4163 has 3011553 and 4164 has 3011555, while
  // 3011554 sits far down at 4418. Give each new row its own id instead of counting on from the
  // row above.
  int32_t messageId;
  // ArgumentsOf goes by this value and looks into the text only for kLineFeeds, where it counts
  // the specifiers. For the other fills the number of arguments is fixed by the value, so changing
  // the "%s" specifiers of such a text means changing its fill too. Entry 4455 has two specifiers
  // and kP1P2; marked kP1 it would have one argument for two places.
  Fill fill;
  // A null-terminated literal that must not be null, since a String is built from it. It can hold
  // two kinds of placeholder, filled at different times: "%s" by the formatter, and "%1" to "%3"
  // by FillMarkers on the formatted result. The digit names the parameter and not the order of
  // appearance. Entry 4141 shows "%2", then "%3", then "%1", so its parameters are the file, the
  // line number and the database error number, in that order.
  const char16_t* text;
};

// Sorted by number. 4154 and 4188 are built from several texts (BuildComposite).
// clang-format off
constexpr CatalogueEntry kCatalogue[] = {
    {4097, 3010455, Fill::kLineFeeds, u"Viltu loka vq forritinu?"},
    {4098, 3011479, Fill::kLineFeeds, u"Fyrst verður að velja fyrirtæki til að vinna með.%s%sVeldu Skrá | Fyrirtæki | Opna frá valrönd."},
    {4099, 3011478, Fill::kLineFeeds, u"Ekki hægt að skipta um fyrirtæki, meðan %sverið er að vinna í öðru fyrirtæki."},
    {4100, 3011480, Fill::kLineFeeds, u"Mistókst að opna notendaskrá (USERS.DAT)."},
    {4101, 3011481, Fill::kLineFeeds, u"Notandi %1 finnst ekki í notendaskrá."},
    {4102, 3011482, Fill::kLineFeeds, u"Rangt lykilorð."},
    {4103, 3011483, Fill::kLineFeeds, u"Notandi hefur ekki aðgang að kerfinu."},
    {4104, 3011484, Fill::kLineFeeds, u"Directory fyrir valið fyrirtæki %1 finnst ekki."},
    {4105, 3011485, Fill::kLineFeeds, u"Fyrirtækisfærsla fyrir %1 finnst ekki í fyrirtækisskrá."},
    {4106, 3011486, Fill::kLineFeeds, u"Mistókst að stofna directory fyrir fyrirtækið: %1"},
    {4107, 3011487, Fill::kLineFeeds, u"Mistókst að afrita skrána%s%1%syfir í skrána%s%2%s%sVilla númer: %3"},
    {4108, 3011488, Fill::kLineFeeds, u"Mistókst að setja \"Normal File Attributes\" á skrána%s%1%s%sVilla númer: %2"},
    {4109, 3011489, Fill::kLineFeeds, u"Mistókst að setja \"Archive File Attributes\" á skrána%s%1%s%sVilla númer: %2"},
    {4110, 3011490, Fill::kLineFeeds, u"Notandi %1 er loggaður inn í kerfið."},
    {4112, 3011498, Fill::kLineFeeds, u"Mistókst að opna valmyndina:%s%1"},
    {4117, 3011503, Fill::kLineFeeds, u"Mistókst að upphafsstilla notanda."},
    {4118, 3011504, Fill::kLineFeeds, u"Viltu hætta við að stofna nýtt fyrirtæki?"},
    {4119, 3011505, Fill::kLineFeeds, u"Auðkenni má aðeins innihalda stafina \"a\"..\"z\", \"A\"..\"Z\" og \"0\"..\"9\".%sÍslenska stafi má ekki nota."},
    {4120, 3011506, Fill::kLineFeeds, u"Þegar til fyrirtæki með sama auðkenni."},
    {4121, 3011507, Fill::kLineFeeds, u"Slá verður inn auðkenni."},
    {4122, 3011508, Fill::kLineFeeds, u"Slá verður inn heiti fyrirtækis."},
    {4123, 3011509, Fill::kLineFeeds, u"Slá verður inn kennitölu."},
    {4124, 3011510, Fill::kLineFeeds, u"Slá verður inn hvenær bókhaldstímabil hefst."},
    {4125, 3011511, Fill::kLineFeeds, u"Slá verður inn hvenær bókhaldstímabil lýkur."},
    {4126, 3011512, Fill::kLineFeeds, u"Bókhaldstímabil verður að ná yfir eitt ár."},
    {4127, 3011513, Fill::kLineFeeds, u"Gæta þarf samræmis við fyrri bókhaldstímabil."},
    {4128, 3011514, Fill::kLineFeeds, u"Stofnun fyrirtækis tókst."},
    {4129, 3011515, Fill::kLineFeeds, u"Stofnun fyrirtækis mistókst."},
    {4130, 3011516, Fill::kLineFeeds, u"Mistókst að lesa skrána:%s%1"},
    {4131, 3011517, Fill::kLineFeeds, u"Mistókst að flytja út gögn úr skránni:%s%1"},
    {4132, 3011518, Fill::kLineFeeds, u"Mistókst að lesa inn gögn í skrána:%s%1"},
    {4133, 3011519, Fill::kLineFeeds, u"Skrá fyrir innlestur gagna finnst ekki.%s%1"},
    {4134, 3011520, Fill::kLineFeeds, u"Bókhaldstímabil verður alltaf að byrja á fyrsta degi mánaðar."},
    {4135, 3011521, Fill::kLineFeeds, u"Stýriskrár fyrirtækisins %1 eru ekki í lagi."},
    {4136, 3011522, Fill::kLineFeeds, u"Mistókst að uppfæra dagbók fjárhags.%s%sÁ eftir þessum glugga kemur annar villugluggi.%sVinsamlegast skráðu niður þau skilaboð sem þar koma fram."},
    {4137, 3011523, Fill::kLineFeeds, u"Villa í dagbókarfærslu númer: %1%sVillunúmer frá gagnagrunni: %2"},
    {4138, 3011524, Fill::kLineFeeds, u"Skráin %1 er þegar til.%sViltu skrifa yfir hana?"},
    {4139, 3011525, Fill::kLineFeeds, u"Vantar að tilgreina skrá."},
    {4140, 3011526, Fill::kLineFeeds, u"Mistókst að uppfæra dagbók birgða.%s%sÁ eftir þessum glugga kemur annar villugluggi.%sVinsamlegast skráðu niður þau skilaboð sem þar koma fram."},
    {4141, 3011527, Fill::kLineFeeds, u"Villa í reikningslínu númer: %2%sVillunúmer frá gagnagrunni: %3%sSkrá: %1"},
    {4142, 3011528, Fill::kLineFeeds, u"Mistókst að uppfæra sölureikning.%s%sÁ eftir þessum glugga kemur annar villugluggi.%sVinsamlegast skráðu niður þau skilaboð sem þar koma fram."},
    {4149, 3011535, Fill::kLineFeeds, u"Skráin %1 er ekki til."},
    {4150, 3011536, Fill::kLineFeeds, u"Mistókst að opna skrána %1"},
    {4155, 3011545, Fill::kLineFeeds, u"Ekki er hægt að fella sama fyrirtæki og þú ert með opna glugga í."},
    {4156, 3011546, Fill::kLineFeeds, u"Mistókst að fella directory fyrirtækis."},
    {4157, 3011547, Fill::kLineFeeds, u"Viltu örugglega fella valið fyrirtæki?"},
    {4158, 3011548, Fill::kLineFeeds, u"Mistókst að opna skrána %1"},
    {4159, 3011549, Fill::kLineFeeds, u"Mistókst að lesa/vinna með línu úr textaskrá.  Línunúmer: %1"},
    {4160, 3011550, Fill::kLineFeeds, u"Skráin %1 er ekki til."},
    {4161, 3011551, Fill::kLineFeeds, u"Finn ekki kröfu númer: %1"},
    {4162, 3011552, Fill::kLineFeeds, u"Skuldurnautur %1 finnst ekki í skuldunautaskrá."},
    {4163, 3011553, Fill::kLineFeeds, u"Bókunarflokkur %1 sem er skráður á skuldunaut%s%2 finnst ekki í bókunarflokkaskrá skuldunauta."},
    {4164, 3011555, Fill::kLineFeeds, u"Vantar að skilgreina banka. Sjá uppsetningu fyrir innheimtukerfi."},
    {4165, 3011556, Fill::kLineFeeds, u"Vantar að skilgreina fylgiskjalsnúmer.  Sjá uppsetningu fyrir innheimtukerfi."},
    {4166, 3011557, Fill::kLineFeeds, u"Skilgreint fylgiskjalsnúmer er ekki rétt upp byggt.  Fylgiskjalsnúmer%sverður að enda á tölustaf.  Sjá uppsetningu fyrir innheimtukerfi."},
    {4167, 3011558, Fill::kLineFeeds, u"Fylgiskjalsnúmer má ekki vera tómt."},
    {4168, 3011559, Fill::kLineFeeds, u"Sölubókunarflokkur fyrir vörunúmer %1 og%sskuldunaut %2 finnst ekki."},
    {4169, 3011560, Fill::kLineFeeds, u"Bókhaldslykill %1 er ekki til."},
    {4170, 3011561, Fill::kLineFeeds, u"Mistókst að stofna dagbók í fjárhag."},
    {4171, 3011562, Fill::kLineFeeds, u"Mistókst að fá úthlutað nýtt raðnúmer fyrir línu í dagbók fjárhags."},
    {4172, 3011563, Fill::kLineFeeds, u"Mistókst að bóka línu í dagbók fjárhags."},
    {4173, 3011564, Fill::kLineFeeds, u"Mistókst að uppfæra dagbókarhaus fjárhags."},
    {4174, 3011565, Fill::kLineFeeds, u"Gögn fyrirtækisins %1 eru af nýrri útgáfu sem%sþetta forrit getur ekki unnið með."},
    {4175, 3011566, Fill::kLineFeeds, u"Mistókst að gagnabreyta gögnum fyrirtækisins %1 yfir í nýjustu útgáfu."},
    {4176, 3011567, Fill::kLineFeeds, u"Mistókst að hefja Transaction.  Villa númer: %1"},
    {4177, 3011568, Fill::kLineFeeds, u"Mistókst að uppfæra \"Data Version\" færslu.  Villa númer: %1"},
    {4178, 3011569, Fill::kLineFeeds, u"Mistókst að opna skrár.  Villa númer: %1"},
    {4179, 3011570, Fill::kLineFeeds, u"Mistókst að bæta lykli við skrá.  Villa númer: %1"},
    {4180, 3011571, Fill::kLineFeeds, u"Mistókst að bóka línu í söludagbók."},
    {4181, 3011572, Fill::kLineFeeds, u"Mistókst að uppfæra söludagbókarhaus."},
    {4182, 3011573, Fill::kLineFeeds, u"Villa í söludagbókarfærslu númer: %1%sVillunúmer frá gagnagrunni: %2"},
    {4183, 3011574, Fill::kLineFeeds, u"Mistókst að fá úthlutað nýtt fylgiskjalsnúmer"},
    {4184, 3011575, Fill::kLineFeeds, u"Vantar að skilgreina fylgiskjalsnúmer.  Sjá uppsetningu fyrir bókun sölureikninga."},
    {4185, 3011576, Fill::kLineFeeds, u"Skilgreint fylgiskjalsnúmer er ekki rétt upp byggt.  Fylgiskjalsnúmer%sverður að enda á tölustaf.  Sjá uppsetningu fyrir bókun sölureikninga."},
    {4186, 3011577, Fill::kLineFeeds, u"Fylgiskjalsnúmer má ekki vera tómt."},
    {4187, 3011578, Fill::kLineFeeds, u"ATHUGIÐ! Í þessu fyrirtæki er ekki valið að nota birgðageymslur."},
    {4189, 3011580, Fill::kLineFeeds, u"Greiðslumáti með auðkenni %1 finnst ekki.%sSjá uppsetningu fyrir verslunareiningu."},
    {4190, 3011581, Fill::kLineFeeds, u"Mistókst að skrá færslu í \"uppfærðir reikningar greiðslu skrá\"."},
    {4191, 3011582, Fill::kLineFeeds, u"Mistókst að fella færslu úr \"reikningar greiðslu skrá\"."},
    {4192, 3011583, Fill::kLineFeeds, u"Villa í dagbókarfærslu númer: %2%sVillunúmer frá gagnagrunni: %3%sSkrá : %1"},
    {4193, 3011584, Fill::kLineFeeds, u"Fyrirtæki með sama auðkenni er þegar til.%sViltu skrifa yfir það fyrirtæki með gögnum þessa fyrirtækis?"},
    {4194, 3011585, Fill::kLineFeeds, u"Villa í verkdagbókarfærslu númer: %2%sVillunúmer frá gagnagrunni: %3%sSkrá : %1"},
    {4195, 3011586, Fill::kLineFeeds, u"Mistókst að uppfæra dagbók verka.%s%sÁ eftir þessum glugga kemur annar villugluggi.%sVinsamlegast skráðu niður þau skilaboð sem þar koma fram."},
    {4197, 3011588, Fill::kLineFeeds, u"Lánardrottinn %1 finnt ekki í lánardrottnaskrá."},
    {4198, 3011589, Fill::kLineFeeds, u"Villa í reikningslínu númer: %2%sVillunúmer frá gagnagrunni: %3%sSkrá: %1"},
    {4199, 3011590, Fill::kLineFeeds, u"Mistókst að uppfæra reikning lánardrottins.%s%sÁ eftir þessum glugga kemur annar villugluggi.%sVinsamlegast skráðu niður þau skilaboð sem þar koma fram."},
    {4200, 3011591, Fill::kLineFeeds, u"Deild %1 er ekki til."},
    {4201, 3011592, Fill::kLineFeeds, u"Mistókst að stofna directory fyrir skýrslur."},
    {4202, 3011593, Fill::kLineFeeds, u"Vantar að skilgreina fylgiskjalsnúmer.%sSjá uppsetningu|almennar stillingar fyrir lánardrottnakerfi."},
    {4203, 3011594, Fill::kLineFeeds, u"Skilgreint fylgiskjalsnúmer er ekki rétt upp byggt.  Fylgiskjalsnúmer%sverður að enda á tölustaf.  Sjá uppsetningu|almennar stillingar fyrir lánardrottnakerfi."},
    {4204, 3011595, Fill::kLineFeeds, u"Mistókst að skrá reikning.  Villa númer %1"},
    {4205, 3011596, Fill::kLineFeeds, u"Villa í greiðslulínu númer: %2%sVillunúmer frá gagnagrunni: %3%sSkrá: %1"},
    {4206, 3011597, Fill::kLineFeeds, u"Mistókst að uppfæra reikningsgreiðslur.%s%sÁ eftir þessum glugga kemur annar villugluggi.%sVinsamlegast skráðu niður þau skilaboð sem þar koma fram."},
    {4207, 3011598, Fill::kLineFeeds, u"Mistókst að bæta færslu við gagnadagbók.  Villa númer: %1"},
    {4208, 3011599, Fill::kLineFeeds, u"Mistókst að jafna færslur"},
    {4209, 3011600, Fill::kLineFeeds, u"Slóð og heiti bankaskráar er ekki í lagi"},
    {4210, 3011601, Fill::kLineFeeds, u"Vantar að velja gerð bankaskráar"},
    {4211, 3011602, Fill::kLineFeeds, u"Mistókst að uppfæra SO Balance.  Villa númer: %1"},
    {4212, 3011603, Fill::kLineFeeds, u"Söludagbók með auðkenni %1 finnst ekki"},
    {4213, 3011604, Fill::kLineFeeds, u"Ekki er leyfilegt að bóka á uppfært fylgiskjal."},
    {4214, 3011605, Fill::kLineFeeds, u"Þessa vinnslu er ekki unnt að keyra nema dagbók fjárhags sé tóm."},
    {4215, 3011606, Fill::kLineFeeds, u"Valin deild er ekki til."},
    {4216, 3011607, Fill::kLineFeeds, u"Mistókst að setja deild %1 inn á hreyfingar."},
    {4217, 3011608, Fill::kLineFeeds, u"Mistókst að breyta lyklum í GLTRANS.  Villa númer: %1"},
    {4218, 3011609, Fill::kLineFeeds, u"Mistókst að uppfæra greiðslur.%s%sÁ eftir þessum glugga kemur annar villugluggi.%sVinsamlegast skráðu niður þau skilaboð sem þar koma fram."},
    {4219, 3011610, Fill::kLineFeeds, u"Villa í greiðslulínu númer: %2%sVillunúmer frá gagnagrunni: %3%sSkrá: %1"},
    {4220, 3011611, Fill::kLineFeeds, u"Vantar að velja búgrein."},
    {4221, 3011612, Fill::kLineFeeds, u"Vantar að velja í það minnsta eina aðalbúgrein.%sSjá búgreinar frá 20 til 96."},
    {4222, 3011613, Fill::kLineFeeds, u"Innslegið lykilorð fyrirtækis er ekki rétt."},
    {4223, 3011614, Fill::kLineFeeds, u"Mistókst að fella grunnfyrirtæki."},
    {4224, 3011615, Fill::kLineFeeds, u"Nýtt lykilorð og staðfest lykilorð verður að vera eins."},
    {4225, 3011616, Fill::kLineFeeds, u"Mistókst að setja nýtt lykilorð fyrirtækis"},
    {4226, 3011617, Fill::kLineFeeds, u"Mistókst að opna fyrirtækistöflu.  Villa númer %1"},
    {4227, 3011618, Fill::kLineFeeds, u"Mistókst að uppfæra vöruskrá.  Villa númer: %1"},
    {4228, 3011619, Fill::kLineFeeds, u"Innslegið lykilorð launa er ekki rétt."},
    {4229, 3011620, Fill::kLineFeeds, u"Mistókst að setja nýtt lykilorð launa"},
    {4230, 3011621, Fill::kLineFeeds, u"Nýtt lykilorð og staðfest lykilorð verður að vera eins."},
    {4231, 3012334, Fill::kLineFeeds, u"Finn ekki gíróseðil númer: %1 "},
    {4232, 3011623, Fill::kLineFeeds, u"Vinsamlegast slá inn upplýsingar fyrir að%sminnsta kosti einn ábúanda/vinnumann."},
    {4233, 3011624, Fill::kLineFeeds, u"Vinsamlegast athugið að fyrst verður að stofna fyrirtæki%s(sjá Skrá | Fyrirtæki | Nýtt) áður en hægt er að velja%seinhverjar vinnslur frá valmynd."},
    {4234, 3011625, Fill::kLineFeeds, u"Innslegið póstnúmer er ekki til."},
    {4235, 3011626, Fill::kLineFeeds, u"Innslegið númer sveitarfélags er ekki til."},
    {4236, 3011627, Fill::kLineFeeds, u"Innslegið landnúmer er ekki til."},
    {4237, 3011628, Fill::kLineFeeds, u"Innslegið búnaðarsamband er ekki til."},
    {4239, 3011630, Fill::kLineFeeds, u"Mistókst að bæta við búgrein"},
    {4240, 3011631, Fill::kLineFeeds, u"Vantar að stofna launaár."},
    {4241, 3011632, Fill::kLineFeeds, u"Launaárið %1 er lokað"},
    {4242, 3011633, Fill::kLineFeeds, u"Viltu hætta við að setja inn upplýsingar fyrir launin?"},
    {4243, 3011634, Fill::kLineFeeds, u"Vinsamlegast veljið eitthvert útborgunartímabil."},
    {4244, 3011635, Fill::kLineFeeds, u"Launaár verður að vera fjögurra stafa ártal."},
    {4245, 3011636, Fill::kLineFeeds, u"Bókhaldstímabil sem samræmist launárinu %1 er ekki til."},
    {4246, 3011637, Fill::kLineFeeds, u"Tryggingagjaldsprósenta að vera stærri en 0."},
    {4247, 3011638, Fill::kLineFeeds, u"Mistókst að afrita grunntöflur fyrir launin."},
    {4248, 3011639, Fill::kLineFeeds, u"Mistókst að stofna/uppfæra meðlagsfærslu fyrir launþega %1."},
    {4249, 3011640, Fill::kLineFeeds, u"Mistókst að ná í síðustu launakeyrslu."},
    {4250, 3011641, Fill::kLineFeeds, u"Eftir er að klára uppfærslu fyrir síðustu launakeyrslu."},
    {4251, 3011642, Fill::kLineFeeds, u"Vantar launatímabil frá."},
    {4252, 3011643, Fill::kLineFeeds, u"Vantar launatímabil til."},
    {4253, 3011644, Fill::kLineFeeds, u"Vantar útborgunardagsetningu."},
    {4254, 3011645, Fill::kLineFeeds, u"Mánaðarleg útborgun verður að hafa launatímabil sem hefst á%sfyrsta degi mánaðar og líkur á síðasta degi sama mánaðar."},
    {4255, 3011646, Fill::kLineFeeds, u"Dagsetning í launatímabil frá passar ekki við launaár."},
    {4256, 3011647, Fill::kLineFeeds, u"Dagsetning í launatímabil til passar ekki við launaár."},
    {4257, 3011648, Fill::kLineFeeds, u"Hálfsmánaðar útborgun verður að hafa launatímabil sem annað hvort%shefst fyrsta dag mánaðar og lýkur 15. sama mánaðar, eða hefst 16. og%slýkur á síðasta degi sama mánaðar."},
    {4258, 3011649, Fill::kLineFeeds, u"Tveggja vikna útborgun verður að hafa launatímabil%ssem endar 14 dögum eftir byrjun þess."},
    {4259, 3011650, Fill::kLineFeeds, u"Viku útborgun verður að hafa launatímabil%ssem endar 7 dögum eftir byrjun þess."},
    {4260, 3011651, Fill::kLineFeeds, u"Óregluleg útborgun verður að hafa launatímabil%sþar sem til dagsetning er hærri en frá dagsetning."},
    {4261, 3011652, Fill::kLineFeeds, u"Mistókst að hefja Transaction."},
    {4262, 3011653, Fill::kLineFeeds, u"Launaútreikningur mistókst fyrir launþega: %1"},
    {4263, 3011654, Fill::kLineFeeds, u"Viltu halda áfram með launaútreikning?"},
    {4264, 3011655, Fill::kLineFeeds, u"Mistókst að opna skrár."},
    {4265, 3011656, Fill::kLineFeeds, u"Við launaútreikning kom upp almenn óskilgreind villa."},
    {4266, 3011657, Fill::kLineFeeds, u"Mistókst að ná í launþega %1"},
    {4267, 3011658, Fill::kLineFeeds, u"Mistókst að fella áður reiknaðan launaseðil.  Villa númer: %1"},
    {4268, 3011659, Fill::kLineFeeds, u"Mistókst að ná í skráningu tíma/launa fyrir launþega %1.%sVilla númer: %2"},
    {4269, 3011660, Fill::kLineFeeds, u"Mistókst að stofna launaseðill fyrir launþega %1.%sVilla númer: %2"},
    {4270, 3011661, Fill::kLineFeeds, u"Mistókst að ná í launalið númer %1 Villa nr %2"},
    {4271, 3011662, Fill::kLineFeeds, u"Mistókst að stofna launaseðlalínu fyrir launþega %1.%sVilla númer: %2"},
    {4272, 3011663, Fill::kLineFeeds, u"Mistókst að ná í lífeyrissjóð númer %1%sVilla númer: %2"},
    {4273, 3011664, Fill::kLineFeeds, u"Mistókst að ná í launalið (fyrir lífsj./stéttf.) númer %1%sVilla númer: %2"},
    {4274, 3011665, Fill::kLineFeeds, u"Mistókst að ná í launatöflu númer %1%sVilla númer: %2"},
    {4275, 3011666, Fill::kLineFeeds, u"Vantar að skilgreina taxta fyrir dagvinnu í launatöflu %1"},
    {4276, 3011667, Fill::kLineFeeds, u"Mistókst að ná í stéttarfélag númer %1%sVilla númer: %2"},
    {4277, 3011668, Fill::kLineFeeds, u"Mistókst að uppfæra launaseðill fyrir launþega %1.%sVilla númer: %2"},
    {4278, 3011669, Fill::kLineFeeds, u"Vantar kennitölu á launþega %1"},
    {4279, 3011670, Fill::kLineFeeds, u"Mistókst að stofna staðgreiðslufærslu fyrir launþega %1%sVilla númer %2"},
    {4280, 3011671, Fill::kLineFeeds, u"Vantar tímabil frá í skráningu tíma/launa fyrir launalið %1%shjá launþega %2"},
    {4281, 3011672, Fill::kLineFeeds, u"Vantar tímabil til í skráningu tíma/launa fyrir launalið %1%shjá launþega %2"},
    {4282, 3011673, Fill::kLineFeeds, u"Vantar deild í skráningu tíma/launa fyrir launalið %1%shjá launþega %2"},
    {4283, 3011674, Fill::kLineFeeds, u"Valin deild í skráningu tíma/launa er ekki til.  Sjá launalið%s%1 hjá launþega %2"},
    {4284, 3011675, Fill::kLineFeeds, u"Mistókst að fá úthlutað nýtt línunúmer (sequence number)"},
    {4285, 3011676, Fill::kLineFeeds, u"Tímabil frá í skráningu tíma/launa er rangt.  Sjá launalið%s%1 hjá launþega %2"},
    {4286, 3011677, Fill::kLineFeeds, u"Tímabil til í skráningu tíma/launa er rangt.  Sjá launalið%s%1 hjá launþega %2"},
    {4287, 3011678, Fill::kLineFeeds, u"Vantar staðgreiðsluforsendur fyrir skattaárið %1."},
    {4288, 3011679, Fill::kLineFeeds, u"Mistókst að uppfæra skráningu tíma/launa fyrir launþega %1%sVilla númer: %2"},
    {4289, 3011680, Fill::kLineFeeds, u"Mistókst að ná í síðasta launaseðil fyrir launþega %1%sVilla númer: %2"},
    {4290, 3011681, Fill::kLineFeeds, u"Mistókst að ná í launaárið %1"},
    {4291, 3011682, Fill::kLineFeeds, u"Vantar að tilgreina tryggingagjaldsprósentu fyrir%slaunaárið %1 í deild %2"},
    {4292, 3011683, Fill::kLineFeeds, u"Tryggingagjaldsprósenta fyrir launaárið %1%ser 0 í deild %2"},
    {4293, 3011684, Fill::kLineFeeds, u"Tryggingagjaldsprósenta er 0 fyrir launaárið %1"},
    {4294, 3011685, Fill::kLineFeeds, u"Staðgreiðsluforsendur fyrir árið %1 eru rangar.  Vantar að slá inn upplýsingar."},
    {4295, 3011686, Fill::kLineFeeds, u"Því miður er ekki hægt að reikna laun fyrir %1 %2,%sþar sem verið að vinna í skráningu tíma/launa fyrir hann."},
    {4296, 3011687, Fill::kLineFeeds, u"Því miður er ekki hægt að uppfæra laun þar sem verið er að vinna í%sskráningu tíma/launa fyrir launþega %1 %2."},
    {4297, 3011688, Fill::kLineFeeds, u"Því miður er ekki hægt að uppfæra laun þar sem ekki er búið að%sreikna laun fyrir launþega %1 %2.%sAllir launþegar sem eru í launakeyrslu verða að vera reiknaðir."},
    {4298, 3011689, Fill::kLineFeeds, u"Mistókst að uppfæra laun."},
    {4299, 3011690, Fill::kLineFeeds, u"Mistókst að uppfæra laun fyrir launþega %1 %2."},
    {4300, 3011691, Fill::kLineFeeds, u"Engin launakeyrsla er í gangi sem stendur."},
    {4301, 3011692, Fill::kLineFeeds, u"Mistókst að ná í launaseðlalínu númer %1.%sVilla númer %2."},
    {4302, 3011693, Fill::kLineFeeds, u"Mistókst að uppfæra launaseðlalínu númer %1.%sVilla númer %2."},
    {4303, 3011694, Fill::kLineFeeds, u"Númer skuldunautar %1 passar ekki við tilvísun %2."},
    {4304, 3011695, Fill::kLineFeeds, u"Verkefni %1 er ekki til."},
    {4305, 3011696, Fill::kLineFeeds, u"Viðfangsefni %1 er ekki til."},
    {4306, 3011697, Fill::kLineFeeds, u"Vörunúmer %1 finnst ekki í vöruskrá."},
    {4307, 3011698, Fill::kLineFeeds, u"VSK flokkur %1 finnst ekki í virðisaukaskattsflokkaskrá."},
    {4308, 3011699, Fill::kLineFeeds, u"Vantar að skilgreina fylgiskjalsnúmer.  Sjá uppsetningu fyrir Norand."},
    {4309, 3011700, Fill::kLineFeeds, u"Skilgreint fylgiskjalsnúmer er ekki rétt upp byggt.  Fylgiskjalsnúmer%sverður að enda á tölustaf.  Sjá uppsetningu fyrir Norand."},
    {4310, 3011701, Fill::kLineFeeds, u"Valið verkefni í skráningu tíma/launa er ekki til.  Sjá launalið%s%1 hjá launþega %2"},
    {4311, 3011702, Fill::kLineFeeds, u"Valið viðfangsefni í skráningu tíma/launa er ekki til.  Sjá launalið%s%1 hjá launþega %2"},
    {4312, 3011703, Fill::kLineFeeds, u"Vantar verkefni í skráningu tíma/launa fyrir launalið %1%shjá launþega %2"},
    {4313, 3011704, Fill::kLineFeeds, u"Sjómannadagar verða að vera stærri en 0."},
    {4314, 3011705, Fill::kLineFeeds, u"Vantar viðfangsefni í skráningu tíma/launa fyrir launalið %1%shjá launþega %2"},
    {4315, 3011706, Fill::kLineFeeds, u"Mistókst að ná í launakeyrslu númer %1 fyrir launaárið %2"},
    {4316, 3011707, Fill::kLineFeeds, u"Viðfangsefni ekki í samræmi við merkingu í skráningu tíma/launa fyrir launalið %1%shjá launþega %2"},
    {4317, 3011708, Fill::kLineFeeds, u"Mistókst að breyta um færslustærð.  Villa númer: %1"},
    {4318, 3011709, Fill::kLineFeeds, u"Mistókst að ná í uppfærðan sölureikning með ID númer: %1"},
    {4319, 3011710, Fill::kLineFeeds, u"Mistókst að ná í sölureikning með ID númer: %1"},
    {4320, 3011711, Fill::kLineFeeds, u"Mistókst að ná í skuldunaut númer: %1"},
    {4321, 3011712, Fill::kLineFeeds, u"Mistókst að ná í fyrirtækisupplýsingar."},
    {4322, 3011713, Fill::kLineFeeds, u"Mistókst að fá úthlutað nýju EDI númeri."},
    {4323, 3011714, Fill::kLineFeeds, u"Upp kom almenn villa við gerð INVOIC EDI skeytis."},
    {4324, 3011715, Fill::kLineFeeds, u"Mistókst að stofna skrána: %1%sVilla númer: %2"},
    {4325, 3011716, Fill::kLineFeeds, u"Mistókst að skrá í skrána: %1%sVilla númer: %2"},
    {4326, 3011717, Fill::kLineFeeds, u"Hreyfingaskrá skuldunauta er tóm og því ekkert til að jafna."},
    {4327, 3011718, Fill::kLineFeeds, u"Hreyfingaskrá lánardrottna er tóm og því ekkert til að jafna."},
    {4328, 3011719, Fill::kLineFeeds, u"Viltu halda áfram með vélræna jöfnun?"},
    {4329, 3011720, Fill::kLineFeeds, u"Færsla fyrir kröfunúmer %1 finnst ekki í kröfuskrá."},
    {4330, 3011721, Fill::kLineFeeds, u"Innheimtukrafa númer %1 vitnar í færslu í hreyfingarskrá%snúmer %2 sem er ekki til."},
    {4331, 3011722, Fill::kLineFeeds, u"Uppfærð dagbók með auðkenni %1 finnst ekki."},
    {4332, 3011723, Fill::kLineFeeds, u"Uppfærð dagbókarlína með auðkenni %1 og raðnúmer %2 finnst ekki."},
    {4334, 3011725, Fill::kLineFeeds, u"Færsla fyrir gírónúmer %1 finnst ekki í gíróskrá."},
    {4335, 3011726, Fill::kLineFeeds, u"Gíróseðill númer %1 vitnar í færslu í hreyfingarskrá%snúmer %2 sem er ekki til."},
    {4337, 3011727, Fill::kLineFeeds, u"Mistókst að stofna launakeyrslu."},
    {4338, 3011728, Fill::kLineFeeds, u"Launaárið %1 er ekki til í launaársskrá."},
    {4339, 3011729, Fill::kLineFeeds, u"Vantar að velja útborgunartímabil."},
    {4340, 3011730, Fill::kLineFeeds, u"Mistókst að stofna skrána: %1%sVilla númer: %2"},
    {4341, 3011731, Fill::kLineFeeds, u"Mistókst að fá úthlutað nýju tölvupóstnúmeri."},
    {4342, 3011732, Fill::kLineFeeds, u"Vantar að tilgreina móttakanda fyrir tölvupóst."},
    {4343, 3011733, Fill::kLineFeeds, u"Mistókst að skrá í skrána: %1%sVilla númer: %2"},
    {4344, 3011734, Fill::kLineFeeds, u"Upp kom almenn villa við gerð tölvupósts."},
    {4345, 3011735, Fill::kLineFeeds, u"Vantar að tilgreina subject."},
    {4346, 3011736, Fill::kLineFeeds, u"Mistókst að opna skrána: %1%sVilla númer: %2"},
    {4347, 3011737, Fill::kLineFeeds, u"Mistókst að lesa skrána: %1%sVilla númer: %2"},
    {4348, 3011738, Fill::kLineFeeds, u"Mistókst að fá úthlutað nýju tölvupóstnúmeri."},
    {4349, 3011739, Fill::kLineFeeds, u"Vantar að skilgreina POP3 server."},
    {4350, 3011740, Fill::kLineFeeds, u"Vantar að skilgreina POP3 port."},
    {4351, 3011741, Fill::kLineFeeds, u"POP3 port er venjulega 110."},
    {4352, 3011742, Fill::kLineFeeds, u"Vantar að skilgreina EMail password."},
    {4353, 3011743, Fill::kLineFeeds, u"Vantar að skilgreina SMTP server."},
    {4354, 3011744, Fill::kLineFeeds, u"Vantar að skilgreina SMTP port."},
    {4355, 3011745, Fill::kLineFeeds, u"SMTP port er venjulega 25."},
    {4356, 3011746, Fill::kLineFeeds, u"Vantar að skilgreina EMail userID."},
    {4357, 3011747, Fill::kLineFeeds, u"Vantar að skilgreina from address."},
    {4358, 3011748, Fill::kLineFeeds, u"Ekkert til að senda."},
    {4359, 3011749, Fill::kLineFeeds, u"Villa!  Ekki tókst að tengjast póstþjóninum %1%s%sVinsamlegast athugið eftirfarandi:%s  Er tenging við Internetið?%s  Er rétt uppsetning fyrir tölvupóst (sjá fyrirtæki)?"},
    {4360, 3011750, Fill::kLineFeeds, u"Villa!  Eftirfarandi villa kom upp:%s%s%1"},
    {4361, 3011751, Fill::kLineFeeds, u"Vinsamlegast sláðu inn auðkenni notanda."},
    {4362, 3011752, Fill::kLineFeeds, u"Slóðir fyrir tölvupóst eru ekki réttar."},
    {4363, 3011753, Fill::kLineFeeds, u"Mistókst að bæta við færslu í óbókaðar launakeyrsluskrá."},
    {4364, 3011754, Fill::kLineFeeds, u"Enga aðra launaliði má nota með reiknuðu endurgjaldi."},
    {4365, 3011755, Fill::kLineFeeds, u"Vantar að skilgreina fylgiskjalsnúmer.  Sjá uppsetningu fyrir bókun launakeyrslu."},
    {4366, 3011756, Fill::kLineFeeds, u"Skilgreint fylgiskjalsnúmer er ekki rétt upp byggt.  Fylgiskjalsnúmer%sverður að enda á tölustaf.  Sjá uppsetningu fyrir bókun launakeyrslu."},
    {4367, 3011757, Fill::kLineFeeds, u"Engin bakfærsla launa er í gangi sem stendur."},
    {4368, 3011758, Fill::kLineFeeds, u"Óbókuð launakeyrsla með auðkenni %1 finnst ekki."},
    {4369, 3011759, Fill::kLineFeeds, u"Fylgiskjalsnúmer má ekki vera tómt."},
    {4370, 3011760, Fill::kLineFeeds, u"Ekki er leyfilegt að bóka á uppfært fylgiskjal."},
    {4371, 3011761, Fill::kLineFeeds, u"Mistókst að ná í vörumóttakanda númer: %1%sfyrir skuldunaut númer: %2"},
    {4372, 3011762, Fill::kLineFeeds, u"Vantar að tilgreina vörumóttanda á sölureikningi."},
    {4373, 3011763, Fill::kLineFeeds, u"Sölumaður \"%1\" finnst ekki."},
    {4374, 3011764, Fill::kLineFeeds, u"Mistókst að opna skrána: %1%sVilla númer: %2"},
    {4375, 3011765, Fill::kLineFeeds, u"Mistókst að lesa skrána: %1%sVilla númer: %2"},
    {4376, 3011766, Fill::kLineFeeds, u"Upp kom almenn villa við lestur ORDERS EDI skeytis."},
    {4377, 3011767, Fill::kLineFeeds, u"Mistókst að ná í skuldunaut með EAN kennitölu: %1"},
    {4378, 3011768, Fill::kLineFeeds, u"Mistókst að ná í vörumóttakanda með EAN kennitölu: %1"},
    {4379, 3011769, Fill::kLineFeeds, u"Vörumóttakandi %1 er ekki tengdur skuldunaut %2"},
    {4380, 3011770, Fill::kLineFeeds, u"Mistókst að ná í vörunúmer %1"},
    {4381, 3011771, Fill::kLineFeeds, u"Mistókst að ná í vöru með strikamerki %1"},
    {4382, 3011772, Fill::kLineFeeds, u"Mistókst að ná í uppfærða tollskýrslu með ID númer: %1"},
    {4383, 3011773, Fill::kLineFeeds, u"Mistókst að ná í tollskýrslu með ID númer: %1"},
    {4384, 3011774, Fill::kLineFeeds, u"Mistókst að ná í tollskýrslu með tilvísun: %1"},
    {4385, 3011775, Fill::kLineFeeds, u"Mistókst að opna skrána %1"},
    {4386, 3011776, Fill::kLineFeeds, u"Mistókst að lesa skrána %1"},
    {4387, 3011777, Fill::kLineFeeds, u"Mistókst að opna/stofna söludagbók"},
    {4388, 3011778, Fill::kLineFeeds, u"Mistókst að skrá hreyfingu fyrir skuldunaut %1"},
    {4389, 3011779, Fill::kLineFeeds, u"Mistókst að uppfæra saldó fyrir skuldunaut %1"},
    {4390, 3011780, Fill::kLineFeeds, u"Mistókst að skrá sölureikning í ársskrá fyrir skuldunaut %1"},
    {4391, 3011781, Fill::kLineFeeds, u"Mistókst að uppfæra sölureikning í ársskrá fyrir skuldunaut %1"},
    {4392, 3011782, Fill::kLineFeeds, u"Mistókst að skrá færslu í saldóskrá sölu (samtölu bókhaldstímabils)"},
    {4393, 3011783, Fill::kLineFeeds, u"Mistókst að uppfæra færslu í saldóskrá sölu (samtölu bókhaldstímabils)"},
    {4394, 3011784, Fill::kLineFeeds, u"Mistókst að skrá færslu í saldóskrá sölu (vara)"},
    {4395, 3011785, Fill::kLineFeeds, u"Mistókst að uppfæra færslu í saldóskrá sölu (vara)"},
    {4396, 3011786, Fill::kLineFeeds, u"Mistókst að skrá færslu í saldóskrá sölu (sölumaður)"},
    {4397, 3011787, Fill::kLineFeeds, u"Mistókst að uppfæra færslu í saldóskrá sölu (sölumaður)"},
    {4398, 3011788, Fill::kLineFeeds, u"Mistókst að ná í vöru %1 í birgðageymslu %2"},
    {4399, 3011789, Fill::kLineFeeds, u"Mistókst að uppfæra vöru %1 í birgðageymslu %2"},
    {4400, 3011790, Fill::kLineFeeds, u"Mistókst að skrá hreyfingu fyrir vöru %1"},
    {4401, 3011791, Fill::kLineFeeds, u"Mistókst að uppfæra saldó fyrir vöru %1"},
    {4402, 3011792, Fill::kLineFeeds, u"Mistókst að skrá sölureikningslínu í ársskrá fyrir skuldunaut %1"},
    {4403, 3011793, Fill::kLineFeeds, u"Mistókst finna vörunúmer fyrir tollskýrslulínu %1%sVilla frá gangagrunni: %2"},
    {4404, 3011794, Fill::kLineFeeds, u"Mistókst uppfæra vöruverð fyrir tollskýrslulínu %1%sVilla frá gangagrunni: %2"},
    {4405, 3011795, Fill::kLineFeeds, u"Mistókst að skrá tengingu vöru og lánardrottins fyrir tollskýrslulínu %1%sVilla frá gangagrunni: %2"},
    {4406, 3011796, Fill::kLineFeeds, u"Mistókst að setja IFDEF fyrirtækis."},
    {4407, 3011797, Fill::kLineFeeds, u"Launþegi %1 er ekki til."},
    {4408, 3011798, Fill::kLineFeeds, u"Mistókst að ná í núverandi launakeyrslu."},
    {4409, 3011799, Fill::kLineFeeds, u"Mistókst að bæta launþega við launakeyrslu."},
    {4410, 3011800, Fill::kLineFeeds, u"Launþegi %1 er ekki virkur."},
    {4411, 3011801, Fill::kLineFeeds, u"Launþegi %1 er nú þegar með í launakeyrslu."},
    {4412, 3011802, Fill::kLineFeeds, u"Mistókst að stofna skrána: %1%sVilla númer: %2"},
    {4413, 3011803, Fill::kLineFeeds, u"Mistókst að skrá í skrána: %1%sVilla númer: %2"},
    {4414, 3011804, Fill::kLineFeeds, u"Finn ekki sölureikning númer: %1"},
    {4415, 3011805, Fill::kLineFeeds, u"Mistókst að ná í kauptryggingu númer %1"},
    {4416, 3011806, Fill::kLineFeeds, u"Debet reikningur nr %1 finnst ekki í uppfærðum reikningum."},
    {4417, 3011807, Fill::kLineFeeds, u"Skuldunautahreyfing nr %1 fyrir skuldunaut %2 finnst ekki."},
    {4418, 3011554, Fill::kLineFeeds, u"Bókunarflokkur %1 sem er skráður á lánardrottinn%s%2 finnst ekki í bókunarflokkaskrá lánardrottna."},
    {4419, 3012335, Fill::kLineFeeds, u"Mistókst að fella bókhaldslyklavörpun með auðkenni %1"},
    {4420, 3012336, Fill::kLineFeeds, u"Innlesnar bankahreyfingar með rangt seðilnúmer"},
    {4422, 3014955, Fill::kLineFeeds, u"Mistókst að smíða skeyti upphæð í haus og línum stemmir ekki."},
    {4423, 3014956, Fill::kLineFeeds, u"VSK flokkur bókhaldslykils %1 er annar en VSK flokkur vörunúmers %2%sog bókhaldslykill leyfir ekki breytingu á VSK flokki"},
    {4424, 3015718, Fill::kLineFeeds, u"Supporter %1 is not found in the supporter table"},
    {4425, 3015719, Fill::kLineFeeds, u"Fund %1 is not found in the fund table."},
    {4432, 3015720, Fill::kLineFeeds, u"Appeal %1 is not found in the appeal table."},
    {4434, 3016535, Fill::kLineFeeds, u"Mistókst að ná í sölumann %1 "},
    {4435, 3018383, Fill::kLineFeeds, u"Fyrirtækjamappa finnst ekki, en fyrirtækið sjálft verður fellt úr fyrirtækjaskrá."},
    {4436, 3019811, Fill::kLineFeeds, u"Ean kennitala vörumótakanda má ekki vera tóm"},
    {4437, 3021577, Fill::kP1WithoutBlanks, u"Misræmi á milli lágmarks upphæðar og prósentu í verkalýðsfélagi %s"},
    {4438, 3022967, Fill::kLineFeeds, u"Viltu loka vqFennor forritinu?"},
    {4439, 3025839, Fill::kLineFeeds, u"Mistókst að ná í fyrsta launaseðil launaársins fyrir launþega %1%sVilla númer: %2"},
    {4440, 3027429, Fill::kLineFeeds, u"Notaðir orlofstímar verða að vera stærri en 0."},
    {4441, 3027430, Fill::kLineFeeds, u"Áunninn frítökuréttur verða að vera stærri en 0."},
    {4448, 3027431, Fill::kLineFeeds, u"Nýttur frítökuréttur verða að vera stærri en 0."},
    {4449, 3031685, Fill::kLineFeeds, u"Innkaupabókunarflokkur fyrir vörunúmer %1 og%sskuldunaut %2 finnst ekki fyrir afreikning."},
    {4450, 3033133, Fill::kLineFeeds, u"Fjársýsluskattsprósenta er 0 fyrir launaárið %1"},
    {4451, 3033164, Fill::kLineFeeds, u"Vantar að tilgreina prósentu fjársýsluskatts fyrir launaárið %1 í deild %2"},
    {4452, 3040428, Fill::kP1, u"Athugasemd: Útborguð laun eru í mínus (negatíf) hjá launþega: %s"},
    {4453, 3040429, Fill::kP1, u"Athugasemd: Enginn pers.afsláttur reiknast til lækkunar hjá launþega: %s"},
    {4454, 3040430, Fill::kP1, u"Athugasemd: Útborguð laun eru 0 (núll) hjá launþega: %s"},
    {4455, 3040431, Fill::kP1P2, u"Athugasemd: Skráð á launalið með taxta núll. Launaliður: %s Launþegi: %s"},
    {4456, 3040432, Fill::kP1, u"Athugasemd: Röng tegund af endurhæf.sjóði hjá Launþega: %s skv vali í Laun/Almennar stillingar"},
    {4457, 3040433, Fill::kP1, u"Athugasemd: Enginn endurhæf.sjóður uppsettur hjá Launþega: %s"},
    {4458, 3040434, Fill::kP1, u"Athugasemd: Launþeginn er orðinn 70 ára en greiðir í lífeyrissjóð. Launþegi: %s"},
    {4459, 3040435, Fill::kP1, u"Athugasemd: Staða orlofstíma er mínustala hjá launþega: %s"},
    {4460, 3042112, Fill::kLineFeeds, u"Í sveitarfélaga útgáfu er nauðsynlegt að tilgreina bókunarflokk í söluhaus."},
    {4461, 3042113, Fill::kLineFeeds, u"Bókunarflokkur sem tilgreindur er í söluhausnum finnst ekki."},
    {4462, 3042114, Fill::kLineFeeds, u"Deild vantar á bókunarflokkinn sem tilgreidur er í söluhausnum"},
    {4463, 3042115, Fill::kLineFeeds, u"Deild á bókunarflokki sem tilgreindur er í söluhausnum er ekki til"},
    {4464, 3042116, Fill::kLineFeeds, u"Sölubókunarflokkur fyrir vörunúmer %1 og%sbókunarflokk %2 sem tilgreindur er í söluhausnum finnst ekki."},
    {4465, 3046448, Fill::kP1P2P3, u"Athugasemd: Rangt stéttarfélag skráð hjá Launþega: %s. %s - %s er ekki leyfilegt sem stéttarfélag"},
    {4466, 3050340, Fill::kLineFeeds, u"Fyrst verður að velja fyrirtæki til að vinna með.%s%sÝttu á CTRL+O."},
    {4467, 3051951, Fill::kP1, u"Athugasemd: Vantar að skrá skyldulífeyrissjóð hjá launþega: %s"},
    {4468, 3054084, Fill::kP1P2, u"%s, 75 prósent afrdáttarregla. Staðgreiðsla skert um: %s"},
    {4469, 3054085, Fill::kP1P2, u"%s, 75 prósent afrdáttarregla. Meðlag skert um: %s"},
    {4470, 3054086, Fill::kP1P2, u"%s, 75 prósent afrdáttarregla. Iðgjald í lífeyrissjóð skert um: %s"},
    {4471, 3054087, Fill::kP1P2, u"%s, 75 prósent afrdáttarregla. Iðgjald í stéttarfélagi skert um: %s"},
    {4472, 3054088, Fill::kP1P2, u"%s, 75 prósent afrdáttarregla. Aðrir skattar eða gjöld skert um: %s"},
};
// clang-format on

constexpr char16_t kLineFeed = u'\n';

// Looks a number up in the table and returns a pointer into it, or null when the number has no
// row. Null does not yet mean an unknown message: 4154 and 4188 have no row either and are picked
// up by BuildComposite afterwards. If one of them were given a row, SystemMessageText would use
// that row and the composed text would no longer be reached.
const CatalogueEntry* FindEntry(int32_t number) {
  const auto* end = std::end(kCatalogue);
  // Finds the first row whose number is not less than the wanted one. This works only while the
  // rows stay in ascending order; a row in the wrong place can hide itself or its neighbours from
  // the search without any error. The comparison widens the row's 16-bit number and does not
  // narrow the wanted one, so 69633, which is 4097 + 65536, is not taken for 4097.
  const auto* it =
      std::lower_bound(std::begin(kCatalogue), end, number,
                       [](const CatalogueEntry& e, int32_t n) { return e.number < n; });
  // lower_bound gives a position for a missing number too, so both tests are needed. 4111 lands on
  // the row of 4112 and 4096 on the first row, 4097; the equality test rejects both. 4473 lands on
  // end, where there is no row to read, so the test against end has to come first.
  return it != end && it->number == number ? it : nullptr;
}

// Returns parameter k as UTF-16 text, counted from 1 like the digits in the markers. k must be at
// least 1: with 0 the size test would pass and k - 1 would wrap round to the largest size_t. The
// callers in ArgumentsOf pass the constants 1, 2 and 3.
String Parameter(const std::vector<AnsiStr>& parameters, size_t k) {
  // A parameter that the caller left out becomes an empty text, so the argument list keeps the
  // length that the entry's specifiers need. Entry 4455 called with one parameter still gets two
  // arguments, the second one empty. The numbered markers behave differently: there a missing
  // parameter leaves the marker standing in the message.
  return k <= parameters.size() ? FromAnsi(parameters[k - 1]) : String();
}

// Builds the arguments for the "%s" specifiers of one entry, in the order in which they stand in
// the text. Numbered markers are not counted: entry 4137 holds "%1", one "%s" and "%2", and yields
// a single line feed. The result fits only the text of the same entry, so the two have to be
// passed to the formatter together.
FormatArgs ArgumentsOf(const CatalogueEntry& entry, const std::vector<AnsiStr>& parameters) {
  FormatArgs args;
  // There is no default case. A fill value without a case of its own would leave args empty and
  // its specifiers without arguments, so a new value in Fill needs a case here before a row can
  // use it.
  switch (entry.fill) {
    case Fill::kLineFeeds: {
      // The specifiers are counted in the catalogue's own text, before any parameter has gone in.
      // A parameter that happens to contain "%s", such as an odd file name, therefore cannot
      // change the number of line feeds.
      const String text = entry.text;
      // Adds one line feed for each "%s"; stepping on by 2 skips the specifier just counted, and
      // npos ends the loop. Entry 4107 has five, so five line feeds are made. With the parameters
      // "A", "B" and "5" the finished message shows "Mistókst að afrita skrána", "A", "yfir í
      // skrána", "B", an empty line and "Villa númer: 5", each on its own line. Entry 4097 has
      // none, so the loop ends at once and args stays empty.
      for (size_t at = text.find(u"%s"); at != String::npos; at = text.find(u"%s", at + 2))
        args.emplace_back(kLineFeed);
      break;
    }
    case Fill::kP1WithoutBlanks: {
      String p1 = Parameter(parameters, 1);
      // std::remove only moves the kept units to the front and returns the new end; erase then
      // cuts off what is left behind it. Without the erase "12 34" would turn into "12344" and not
      // "1234". Only the ordinary space U+0020 is taken out, wherever it stands; tabs and no-break
      // spaces stay. A missing parameter is already an empty text here and passes through
      // unchanged.
      p1.erase(std::remove(p1.begin(), p1.end(), u' '), p1.end());
      args.emplace_back(p1);
      break;
    }
    case Fill::kP1P2P3:
      // Serves entry 4465, whose text has the places "Launþega: %s. %s - %s". The parameters "17",
      // "5" and "X" give "Launþega: 17. 5 - X", so the employee comes first and the two parts that
      // describe the union follow. The order in this list is the order on screen.
      args = {Parameter(parameters, 1), Parameter(parameters, 2), Parameter(parameters, 3)};
      break;
    case Fill::kP1P2:
      // What the two parameters mean is set by each text and not by a common scheme. Entry 4455
      // wants the pay item first and the employee second, while 4468 to 4472 end with the amount
      // of a reduction. Check the text before adding a call for one of these numbers.
      args = {Parameter(parameters, 1), Parameter(parameters, 2)};
      break;
    case Fill::kP1:
      // Further parameters are ignored at this step. They still reach FillMarkers later, but the
      // texts with this fill have no numbered marker of their own to receive them.
      args = {Parameter(parameters, 1)};
      break;
  }
  return args;
}

// The two messages that are put together from several formatted texts; "" for other numbers.
String BuildComposite(int32_t number, const std::vector<AnsiStr>& parameters) {
  // Parameter 1 only chooses the wording, and parameter 2 is the company, left as "%2" for
  // FillMarkers. With "1" and "ABC" the finished message is "Verið er að vinna í völdu fyrirtæki
  // af öðrum notanda.", an empty line, and "Fyrirtæki ABC má ekki fella sem stendur." With "3" and
  // "ABC" the first sentence ends in "notendum." With one parameter alone the "%2" stays in the
  // message.
  if (number == 4154) {
    // The test for an empty list has to come first, because parameters[0] does not exist then. The
    // comparison is made on the text and not on a number, so exactly "1" gives the singular; "01",
    // " 1", an empty text and a missing parameter all give the plural.
    const bool oneUser = !parameters.empty() && parameters[0] == "1";
    // Each piece goes to the formatter under its own id, 3011540 to 3011544, and of 3011541 and
    // 3011542 one is used per call. The blank at the end of the first piece separates it from the
    // noun that follows, so it must stay when the text is edited. The two line feeds are passed as
    // arguments, in the same way as for the table's entries.
    return FormatCatalogMessage(u"Verið er að vinna í völdu fyrirtæki af öðrum ", {}, 3011540) +
           (oneUser ? FormatCatalogMessage(u"notanda.", {}, 3011541)
                    : FormatCatalogMessage(u"notendum.", {}, 3011542)) +
           FormatCatalogMessage(u"%s%s", {kLineFeed, kLineFeed}, 3011543) +
           FormatCatalogMessage(u"Fyrirtæki %2 má ekki fella sem stendur.", {}, 3011544);
  }
  // This message is fixed. Neither half contains a specifier or a numbered marker, so whatever
  // parameters the caller passes leave it unchanged.
  if (number == 4188) {
    // The first sentence has a message id; the second goes through SafeFormat, which is given
    // none. One line feed stands between them, so there is no empty line as in 4154. The last two
    // literals are joined by the compiler, and the blank after "og" at the end of the first one
    // keeps the words apart.
    return FormatCatalogMessage(
               u"ATHUGIÐ! Í þessu fyrirtæki er ekki valið að nota verslunareininguna.", {},
               3011579) +
           kLineFeed +
           SafeFormat(
               u"Ef þú vilt nota hana farðu þá í Sölukerfi/Verslunareining/Uppsetning og "
               u"hakaðu við að \"Nota verslunareiningu\"",
               {});
  }
  // The empty text marks a number that neither the table nor this function knows.
  // SystemMessageText returns it as it is, so a caller that must notice an unknown number has to
  // test for "".
  return String();
}

// Each given parameter fills the first "%u" of the text as it stands after the earlier fills.
void FillMarkers(String& text, const std::vector<AnsiStr>& parameters) {
  // Goes through the parameters and not through the markers, counting from 1 to match the digits.
  // A marker without a parameter therefore stays in the message, and a parameter without a marker
  // is passed over. Since the fills run in rising order on the same text, a later one also sees
  // what an earlier one put in: for entry 4149 the parameters "a%2" and "b" give first "Skráin a%2
  // er ekki til." and then "Skráin ab er ekki til."
  for (size_t u = 1; u <= parameters.size(); ++u) {
    // Builds "%1", "%2" and so on. The marker has no closing sign, so "%1" is also the beginning
    // of "%10" and "%12". The catalogue's texts stop at "%3" and have no such case; a new text
    // should keep to single digits.
    const String marker = u"%" + IntToStr(static_cast<int64_t>(u));
    // Searches from the start of the text for each parameter, so the markers may stand in any
    // order. Entry 4192 has "%2", "%3" and then "%1"; the parameters "GL.DAT", "12" and "5" give
    // "Villa í dagbókarfærslu númer: 12", "Villunúmer frá gagnagrunni: 5" and "Skrá : GL.DAT" on
    // three lines.
    const size_t at = text.find(marker);
    // Replaces one occurrence, so a marker written twice in a text would keep its second copy. The
    // inserted parameter is usually not as long as the marker and shifts the text behind it, which
    // is why no position is carried over to the next round. The test against npos is needed
    // because replace throws for a position beyond the end.
    if (at != String::npos) text.replace(at, marker.size(), FromAnsi(parameters[u - 1]));
  }
}

}  // namespace

// Works in three steps: find the text, let the formatter fill "%s", then fill the numbered
// markers. The markers come last so that a parameter placed by them is not read as a format text;
// a path containing "%s" appears as it is. Entry 4138 with "A.TXT" gives "Skráin A.TXT er þegar
// til.", a line feed and "Viltu skrifa yfir hana?".
String SystemMessageText(int32_t number, const std::vector<AnsiStr>& parameters) {
  String result;
  // The table is asked first and BuildComposite only when it has no row, so a number should be
  // defined in one of the two places and not in both.
  if (const CatalogueEntry* entry = FindEntry(number)) {
    // The text, the arguments and the id must all come from the same entry, as the argument list
    // was made to fit that text. The numbered markers have to leave the formatter as they were
    // written, because FillMarkers looks for them in its result.
    result = FormatCatalogMessage(entry->text, ArgumentsOf(*entry, parameters), entry->messageId);
  } else {
    // Unknown numbers come this way as well and return empty. A composed text is in the same state
    // here as a formatted table text: its line feeds are in place and its numbered markers are
    // still open.
    result = BuildComposite(number, parameters);
  }
  // Shared by both branches, which is how the company name gets into message 4154. With an empty
  // result there is no marker to find, so an unknown number gives "" whatever parameters came with
  // it.
  if (!result.empty()) FillMarkers(result, parameters);
  return result;
}

}  // namespace brennic
