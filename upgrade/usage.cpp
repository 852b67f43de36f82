#include "upgrade/usage.h"

namespace brennic {

std::vector<String> UsageLines(const String& programFileName) {
  return {
      programFileName + u" [-u:InifileName,-vqpos:Tabfilepath,Datapath] ...",
      u"{[-f:Filter -x:Filename1,Filename2..]|[-O:company\\file [-SO -RT -CV]]}",
      u"Filter one letter->a  -  a..b  -  a..b,d,e..f",
      u"   letter from to->a..b",
      u"   letter from to->a..b,e..f",
      u"-v rebuild based on verion",
      u"-x just filenames e.g. INITEMS,Arcust",
      u"-Info write company dataversioninfo",
      u"-DataVersion Set GE-DATAVERSION",
      u"-SystemInfo write vqVerion",
      u"-SILENTLOG",
      u"-O just rebuild one file in company",
      u"-SO set owner",
      u"-CO clear owner",
      u"-RT read test",
      u"-CV check version if rebuild",
  };
}

}  // namespace brennic
