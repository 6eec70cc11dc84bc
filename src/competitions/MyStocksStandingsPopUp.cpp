#include "competitions/MyStocksStandingsPopUp.h"

namespace tolvex {

MyStocksStandingsPopUp::MyStocksStandingsPopUp() : RootElement("MyStocksStandingsPopUp") {}

}  // namespace tolvex
