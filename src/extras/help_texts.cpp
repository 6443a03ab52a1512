// Every text of the help, page by page, marked for the catalogue (po/en.po translates them
// line for line: a page keeps its rows).
#include <array>

#include "extras/help.h"
#include "platform/i18n.h"

namespace rl {

namespace {

// A colour holds for a whole line: draw_page sets it once before printing the text, so one row
// cannot mix two of these.
constexpr int kHead = 15;  // a heading inside a page
constexpr int kText = 7;   // the running text
constexpr int kKey = 13;   // what the player types, as the menu's own choices are coloured
constexpr int kNote = 11;  // a line to remember

// A page starts on screen row 3 and the prompt stands on row 23, so at most 20 lines fit; these 17
// fill rows 3 to 19, and draw_page silently drops what would pass row 22. The count in the type
// goes with the list: too small does not compile, too large adds blank rows at the end. The names
// are padded so that every description starts at column 32; a changed name needs its spaces
// adjusted.
constexpr std::array<HelpLine, 17> kMenuPage{{
    {kText, N_("Kirjoita valintasi ja paina RETURN. Pelkkä RETURN pelaa seuraavan pelipäivän;")},
    {kText, N_("runkosarjan jälkeen se pelaa play-offit ja kauden lopun.")},
    {kText, ""},
    {kKey, N_(" 1  Liigan sarjataulukko       liigan tilanne: pisteet, maalit, sijat")},
    {kKey, N_(" 2  Divisioonan sarjataulukko  divisioonan tilanne samoin")},
    {kKey, N_(" 3  Jäähalli                   hallin parannus: isompi halli, enemmän tuloja")},
    {kKey, N_(" 4  Pelaajapörssi              pelaajien osto ja myynti (23. pelipäivään asti)")},
    {kKey, N_(" 5  Statistiikka               kausien historia, oma urasi ja arvio sinusta")},
    {kKey, N_(" 6  Jäynät                     kepposia kilpailijoille, kolme kaudessa")},
    {kKey, N_(" 7  Erikoistoimenpiteet        kannattajat, mikrofoni, maalivahtivalmentaja")},
    {kKey, N_(" 8  Kriisipalaveri             moraalin nosto, kun moraali on alle -2")},
    {kKey, N_(" 9  Christmas Cup              kutsu Tukholmaan joulun alla (vain liigassa)")},
    {kKey, N_("22  Veikkaus                   liigan pelipäivän kuuden ottelun veikkaus")},
    {kKey, N_("66  Asetukset                  pelin alun neljä asetusta uudelleen")},
    {kKey, N_("99  Lopeta peli                peli loppuu heti, mitään ei kysytä")},
    {kText, ""},
    {kText, N_("Valinnat 8, 9 ja 22 näkyvät valikossa vain silloin, kun niiden aika on.")},
}};

// The figures here are plain prose, not computed from the game's rules, so a changed rule must be
// changed here by hand as well. The lower limits step evenly, -2 - 4 * level: -6 at level 1 and
// -18 at level 4. The limit of -2 for the crisis meeting also stands on the menu page, under
// choice 8. An empty line carries no N_, since a gettext lookup of an empty string gives the
// catalogue's header; draw_page skips it and leaves the row blank.
constexpr std::array<HelpLine, 19> kStrengthPage{{
    {kHead, N_("VOIMA")},
    {kText, N_("Joukkueen voima kertoo, kuinka hyvä joukkue on. Jokaisessa ottelussa kumpikin")},
    {kText, N_("joukkue arpoo suorituksensa nollan ja voimansa väliltä, ja kotijoukkue saa")},
    {kText, N_("lisäksi kotiedun. Suurempi voima voittaa useammin, mutta yllätyksiä sattuu.")},
    {kNote, N_("  Pelin alussa liigan voimat ovat noin 140-220, divisioonan noin 60-130.")},
    {kText, N_("  Pelaajapörssissä voimaa ostetaan ja myydään; kauden lopun uutiset ja")},
    {kText, N_("  monet tapahtumat muuttavat kaikkien joukkueiden voimia.")},
    {kText, ""},
    {kHead, N_("MORAALI")},
    {kText, N_("Moraali on joukkueen henki. Se lisätään oman joukkueesi suoritukseen joka")},
    {kText, N_("ottelussa, liigassa kaksinkertaisena. Voitot nostavat ja tappiot laskevat sitä.")},
    {kNote, N_("  Moraali on enintään 12 (vaikeustasolla 4 enintään 8). Alaraja riippuu")},
    {kNote, N_("  vaikeustasosta: tasoilla 1-4 se on -6, -10, -14 ja -18.")},
    {kText, N_("  Jääkiekkobuumi nostaa moraalin 33:een (tasolla 4 15:een), kunnes buumi")},
    {kText, N_("  laantuu. Kannattajat nostavat alle 3:n moraalia joka pelipäivä.")},
    {kText, N_("  Kun moraali on alle -2, kriisipalaveri (8) tulee tarjolle.")},
    {kText, ""},
    {kText, N_("Harjoitusohjelma, jonka valitset kesällä, lisää joukkueen voimaan kunnon:")},
    {kText, N_("se päättää, oletko terävimmilläsi kauden alussa, lopussa vai tasaisesti.")},
}};

// The numbers hang together: 12 teams give 11 opponents, met four times each, which makes the 44
// matchdays, and day 45 is the first one after them. The closing day of the player market, 23, is
// also named on the menu page, so both change together.
constexpr std::array<HelpLine, 19> kSeasonPage{{
    {kText, N_("Kummassakin sarjassa on 12 joukkuetta. Kausi on 44 pelipäivää: jokainen")},
    {kText, N_("kohtaa jokaisen neljästi, kahdesti kotona ja kahdesti vieraissa. Voitosta")},
    {kText, N_("saa 2 pistettä, tasapelistä 1.")},
    {kText, N_("  Kesällä valitset harjoitusohjelman ja voit veikata mestaria.")},
    {kText, N_("  Pelaajapörssi on auki 23. pelipäivään asti.")},
    {kText, N_("  Kauden puolivälissä edellinen mestari pelaa eurooppalaisia seuroja vastaan.")},
    {kText, ""},
    {kHead, N_("RUNKOSARJAN JÄLKEEN (RETURN pelipäivänä 45)")},
    {kNote, N_("PLAY-OFFIT: liigan kahdeksan parasta pelaavat puolivälierät, välierät ja")},
    {kNote, N_("  finaalin. Finaalin voittaja on mestari, häviäjä saa hopeaa.")},
    {kNote, N_("KARSINTA: divisioonan kuusi parasta ja liigan viimeinen pelaavat yhdestä")},
    {kNote, N_("  liigapaikasta. Jos divisioonan joukkue voittaa karsinnan, se nousee")},
    {kNote, N_("  liigaan ja liigan viimeinen putoaa divisioonaan; jos liigan viimeinen")},
    {kNote, N_("  voittaa, se pitää paikkansa.")},
    {kText, N_("Sitten jaetaan palkintorahat, uutiset muuttavat voimia ja uusi kausi alkaa.")},
    {kText, ""},
    {kText, N_("Peli kestää enintään 100 kautta. Sen jälkeen näet loppustatistiikan ja")},
    {kText, N_("arvion kokemuksestasi; arvio kasvaa sitä mukaa, mitä enemmän otteluita olet")},
    {kText, N_("managerina pelannut.")},
}};

// The two payout lines hold two columns each, lined up by spaces alone, so a translation has to
// keep the widths. The quotation marks are escaped because they are part of the text the player
// sees. Six matches a matchday follow from the 12 teams of the season page.
constexpr std::array<HelpLine, 19> kMoneyPage{{
    {kText, N_("Rahaa tulee otteluista (sitä enemmän, mitä parempi halli), palkinnoista,")},
    {kText, N_("sponsoreilta ja veikkauksesta. Sitä menee pelaajiin, halliin, jäyniin,")},
    {kText, N_("erikoistoimenpiteisiin ja kauden alussa palkkoihin. Rahat voivat mennä")},
    {kText, N_("miinukselle, mutta silloin konkurssi uhkaa.")},
    {kText, ""},
    {kHead, N_("VEIKKAUS")},
    {kText, N_("Veikkaa liigan pelipäivän kuusi ottelua: 1 = kotivoitto, 2 = tasapeli,")},
    {kText, N_("3 = vierasvoitto. Veikkaaminen on ilmaista; oikeista veikkauksista maksetaan")},
    {kNote, N_("   3 oikein:        100 pekkaa           5 oikein:     100000 pekkaa")},
    {kNote, N_("   4 oikein:       1000 pekkaa           6 oikein:    1000000 pekkaa")},
    {kText, N_("Valinta 22 veikkaa seuraavaa pelipäivää; jos valitsit automaattisen")},
    {kText, N_("veikkauksen, peli kysyy rivin ennen jokaista pelipäivää.")},
    {kText, N_("Mestariveikkauksen panos maksetaan kesällä heti. Jos veikkaamasi joukkue")},
    {kText, N_("voittaa mestaruuden, saat panoksen kerrottuna joukkueen kertoimella.")},
    {kText, ""},
    {kHead, N_("SUMMAT JA VASTAUKSET")},
    {kNote, N_("Summat kirjoitetaan ilman tuhaterottimia: \"100000\", ei \"100.000\" (se olisi")},
    {kNote, N_("pelille sata) eikä \"100 000\". Kysymyksiin vastataan k (kyllä) tai e (ei);")},
    {kNote, N_("kun ruudulla lukee \"1=KYLLÄ, muu=EI\", 1 on kyllä ja kaikki muu ei.")},
}};

// The options and the path are repeated here as text: --save, --no-save and --hall-of-fame must
// stay spelled as main parses them. The 80-column limit counts characters, not bytes, as ä and ö
// take two bytes each in UTF-8.
constexpr std::array<HelpLine, 16> kSavePage{{
    {kHead, N_("TALLENNUS")},
    {kText, N_("Kun pelaat päätteessä, peli tallentuu itsestään aina ennen päävalikkoa")},
    {kText, N_("tiedostoon ~/.local/share/ravoliiga/save.json (tai $XDG_DATA_HOME/ravoliiga/).")},
    {kText, N_("Kun käynnistät pelin uudelleen, se kysyy, jatketaanko tallennettua peliä.")},
    {kText, N_("Uusi peli ei hävitä vanhaa: vanha tallennus jää talteen päivättynä.")},
    {kText, N_("  ravoliiga --save TIEDOSTO   tallentaa annettuun tiedostoon")},
    {kText, N_("  ravoliiga --no-save          pelaa tallentamatta")},
    {kText, ""},
    {kHead, N_("LOPETUS")},
    {kText, N_("99 lopettaa pelin heti. Tallennus jää siihen päävalikkoon, ja seuraavalla")},
    {kText, N_("kerralla jatkat siitä. Ctrl-C lopettaa myös; viimeisin valikko on tallessa.")},
    {kText, ""},
    {kHead, N_("KUNNIAGALLERIA")},
    {kText, N_("Loppuun pelattu peli ja 99:llä lopetettu peli, jossa on pelattu ainakin yksi")},
    {kText, N_("kausi, kirjataan kunniagalleriaan. Oman sijasi näet pelin lopussa ja koko")},
    {kText, N_("listan komennolla: ravoliiga --hall-of-fame")},
}};

// The order here is the order of showing, and the size gives the N of "n/N", so a new page needs
// only its array above and an entry here with the count raised. The entries hold spans into those
// arrays, which are static and so outlive every use.
constexpr std::array<HelpPage, 5> kPages{{
    {N_("PÄÄVALIKKO"), kMenuPage},
    {N_("VOIMA JA MORAALI"), kStrengthPage},
    {N_("KAUSI"), kSeasonPage},
    {N_("RAHA JA VEIKKAUS"), kMoneyPage},
    {N_("TALLENNUS JA LOPETUS"), kSavePage},
}};

// The fields are filled by position and the first five have the same type, so two swapped texts
// would still compile; keep the order of HelpTexts. The spaces at the ends matter: draw_page joins
// the pieces without adding any, so the first page shows "sivu " + "1" + "/" + "5" = "sivu 1/5".
constexpr HelpTexts kHelp{
    N_("Ohjeet: kirjoita ? ja paina RETURN."),
    N_("RAVOLIIGA'26 - OHJEET: "),
    N_("sivu "),
    N_("RETURN: seuraava sivu, 0: päävalikkoon... "),
    N_("RETURN: takaisin päävalikkoon... "),
    kPages,
};

}  // namespace

// The table is a compile-time constant, fixed before main has chosen the language, so it hands out
// the Finnish originals; whoever shows a text passes it through tr at that moment. The reference
// stays valid for the whole run.
const HelpTexts& help_texts() {
  return kHelp;
}

}  // namespace rl
