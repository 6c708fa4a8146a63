// The hidden button "BitBtn1": the block splitting into the plain memos of the hidden pages.
#pragma once

namespace auswerten {
struct LaufZustand;
}

namespace auswerten::app {

class TForm1;

// The block splitting of QuellMemo into the plain memos of the hidden pages.
void BitBtn1Click(TForm1& form, LaufZustand& zustand);

}  // namespace auswerten::app
