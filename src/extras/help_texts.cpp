// Every text of the help, page by page; a translation replaces this table alone.
#include <array>

#include "extras/help.h"

namespace rl {

namespace {

constexpr int kHead = 15;  // a heading inside a page
constexpr int kText = 7;   // the running text
constexpr int kKey = 13;   // what the player types, as the menu's own choices are coloured
constexpr int kNote = 11;  // a line to remember

constexpr std::array<HelpLine, 17> kMenuPage{{
    {kText, "Kirjoita valintasi ja paina RETURN. Pelkkä RETURN pelaa seuraavan pelipäivän;"},
    {kText, "runkosarjan jälkeen se pelaa play-offit ja kauden lopun."},
    {kText, ""},
    {kKey, " 1  Liigan sarjataulukko       liigan tilanne: pisteet, maalit, sijat"},
    {kKey, " 2  Divisioonan sarjataulukko  divisioonan tilanne samoin"},
    {kKey, " 3  Jäähalli                   hallin parannus: isompi halli, enemmän tuloja"},
    {kKey, " 4  Pelaajapörssi              pelaajien osto ja myynti (23. pelipäivään asti)"},
    {kKey, " 5  Statistiikka               kausien historia, oma urasi ja arvio sinusta"},
    {kKey, " 6  Jäynät                     kepposia kilpailijoille, kolme kaudessa"},
    {kKey, " 7  Erikoistoimenpiteet        kannattajat, mikrofoni, maalivahtivalmentaja"},
    {kKey, " 8  Kriisipalaveri             moraalin nosto, kun moraali on alle -2"},
    {kKey, " 9  Christmas Cup              kutsu Tukholmaan joulun alla (vain liigassa)"},
    {kKey, "22  Veikkaus                   liigan pelipäivän kuuden ottelun veikkaus"},
    {kKey, "66  Asetukset                  pelin alun neljä asetusta uudelleen"},
    {kKey, "99  Lopeta peli                peli loppuu heti, mitään ei kysytä"},
    {kText, ""},
    {kText, "Valinnat 8, 9 ja 22 näkyvät valikossa vain silloin, kun niiden aika on."},
}};

constexpr std::array<HelpLine, 19> kStrengthPage{{
    {kHead, "VOIMA"},
    {kText, "Joukkueen voima kertoo, kuinka hyvä joukkue on. Jokaisessa ottelussa kumpikin"},
    {kText, "joukkue arpoo suorituksensa nollan ja voimansa väliltä, ja kotijoukkue saa"},
    {kText, "lisäksi kotiedun. Suurempi voima voittaa useammin, mutta yllätyksiä sattuu."},
    {kNote, "  Pelin alussa liigan voimat ovat noin 140-220, divisioonan noin 60-130."},
    {kText, "  Pelaajapörssissä voimaa ostetaan ja myydään; kauden lopun uutiset ja"},
    {kText, "  monet tapahtumat muuttavat kaikkien joukkueiden voimia."},
    {kText, ""},
    {kHead, "MORAALI"},
    {kText, "Moraali on joukkueen henki. Se lisätään oman joukkueesi suoritukseen joka"},
    {kText, "ottelussa, liigassa kaksinkertaisena. Voitot nostavat ja tappiot laskevat sitä."},
    {kNote, "  Moraali on enintään 12 (vaikeustasolla 4 enintään 8). Alaraja riippuu"},
    {kNote, "  vaikeustasosta: tasoilla 1-4 se on -6, -10, -14 ja -18."},
    {kText, "  Jääkiekkobuumi nostaa moraalin 33:een (tasolla 4 15:een), kunnes buumi"},
    {kText, "  laantuu. Kannattajat nostavat alle 3:n moraalia joka pelipäivä."},
    {kText, "  Kun moraali on alle -2, kriisipalaveri (8) tulee tarjolle."},
    {kText, ""},
    {kText, "Harjoitusohjelma, jonka valitset kesällä, lisää joukkueen voimaan kunnon:"},
    {kText, "se päättää, oletko terävimmilläsi kauden alussa, lopussa vai tasaisesti."},
}};

constexpr std::array<HelpLine, 19> kSeasonPage{{
    {kText, "Kummassakin sarjassa on 12 joukkuetta. Kausi on 44 pelipäivää: jokainen"},
    {kText, "kohtaa jokaisen neljästi, kahdesti kotona ja kahdesti vieraissa. Voitosta"},
    {kText, "saa 2 pistettä, tasapelistä 1."},
    {kText, "  Kesällä valitset harjoitusohjelman ja voit veikata mestaria."},
    {kText, "  Pelaajapörssi on auki 23. pelipäivään asti."},
    {kText, "  Kauden puolivälissä edellinen mestari pelaa eurooppalaisia seuroja vastaan."},
    {kText, ""},
    {kHead, "RUNKOSARJAN JÄLKEEN (RETURN pelipäivänä 45)"},
    {kNote, "PLAY-OFFIT: liigan kahdeksan parasta pelaavat puolivälierät, välierät ja"},
    {kNote, "  finaalin. Finaalin voittaja on mestari, häviäjä saa hopeaa."},
    {kNote, "KARSINTA: divisioonan kuusi parasta ja liigan viimeinen pelaavat yhdestä"},
    {kNote, "  liigapaikasta. Jos divisioonan joukkue voittaa karsinnan, se nousee"},
    {kNote, "  liigaan ja liigan viimeinen putoaa divisioonaan; jos liigan viimeinen"},
    {kNote, "  voittaa, se pitää paikkansa."},
    {kText, "Sitten jaetaan palkintorahat, uutiset muuttavat voimia ja uusi kausi alkaa."},
    {kText, ""},
    {kText, "Peli kestää enintään 100 kautta. Sen jälkeen näet loppustatistiikan ja"},
    {kText, "arvion kokemuksestasi; arvio kasvaa sitä mukaa, mitä enemmän otteluita olet"},
    {kText, "managerina pelannut."},
}};

constexpr std::array<HelpLine, 19> kMoneyPage{{
    {kText, "Rahaa tulee otteluista (sitä enemmän, mitä parempi halli), palkinnoista,"},
    {kText, "sponsoreilta ja veikkauksesta. Sitä menee pelaajiin, halliin, jäyniin,"},
    {kText, "erikoistoimenpiteisiin ja kauden alussa palkkoihin. Rahat voivat mennä"},
    {kText, "miinukselle, mutta silloin konkurssi uhkaa."},
    {kText, ""},
    {kHead, "VEIKKAUS"},
    {kText, "Veikkaa liigan pelipäivän kuusi ottelua: 1 = kotivoitto, 2 = tasapeli,"},
    {kText, "3 = vierasvoitto. Veikkaaminen on ilmaista; oikeista veikkauksista maksetaan"},
    {kNote, "   3 oikein:        100 pekkaa           5 oikein:     100000 pekkaa"},
    {kNote, "   4 oikein:       1000 pekkaa           6 oikein:    1000000 pekkaa"},
    {kText, "Valinta 22 veikkaa seuraavaa pelipäivää; jos valitsit automaattisen"},
    {kText, "veikkauksen, peli kysyy rivin ennen jokaista pelipäivää."},
    {kText, "Mestariveikkauksen panos maksetaan kesällä heti. Jos veikkaamasi joukkue"},
    {kText, "voittaa mestaruuden, saat panoksen kerrottuna joukkueen kertoimella."},
    {kText, ""},
    {kHead, "SUMMAT JA VASTAUKSET"},
    {kNote, "Summat kirjoitetaan ilman tuhaterottimia: \"100000\", ei \"100.000\" (se olisi"},
    {kNote, "pelille sata) eikä \"100 000\". Kysymyksiin vastataan k (kyllä) tai e (ei);"},
    {kNote, "kun ruudulla lukee \"1=KYLLÄ, muu=EI\", 1 on kyllä ja kaikki muu ei."},
}};

constexpr std::array<HelpLine, 16> kSavePage{{
    {kHead, "TALLENNUS"},
    {kText, "Kun pelaat päätteessä, peli tallentuu itsestään aina ennen päävalikkoa"},
    {kText, "tiedostoon ~/.local/share/ravoliiga/save.json (tai $XDG_DATA_HOME/ravoliiga/)."},
    {kText, "Kun käynnistät pelin uudelleen, se kysyy, jatketaanko tallennettua peliä."},
    {kText, "Uusi peli ei hävitä vanhaa: vanha tallennus jää talteen päivättynä."},
    {kText, "  ravoliiga --save TIEDOSTO   tallentaa annettuun tiedostoon"},
    {kText, "  ravoliiga --no-save          pelaa tallentamatta"},
    {kText, ""},
    {kHead, "LOPETUS"},
    {kText, "99 lopettaa pelin heti. Tallennus jää siihen päävalikkoon, ja seuraavalla"},
    {kText, "kerralla jatkat siitä. Ctrl-C lopettaa myös; viimeisin valikko on tallessa."},
    {kText, ""},
    {kHead, "KUNNIAGALLERIA"},
    {kText, "Loppuun pelattu peli ja 99:llä lopetettu peli, jossa on pelattu ainakin yksi"},
    {kText, "kausi, kirjataan kunniagalleriaan. Oman sijasi näet pelin lopussa ja koko"},
    {kText, "listan komennolla: ravoliiga --hall-of-fame"},
}};

constexpr std::array<HelpPage, 5> kPages{{
    {"PÄÄVALIKKO", kMenuPage},
    {"VOIMA JA MORAALI", kStrengthPage},
    {"KAUSI", kSeasonPage},
    {"RAHA JA VEIKKAUS", kMoneyPage},
    {"TALLENNUS JA LOPETUS", kSavePage},
}};

constexpr HelpTexts kHelp{
    "Ohjeet: kirjoita ? ja paina RETURN.",        "RAVOLIIGA'26 - OHJEET: ",           "sivu ",
    "RETURN: seuraava sivu, 0: päävalikkoon... ", "RETURN: takaisin päävalikkoon... ", kPages,
};

}  // namespace

const HelpTexts& help_texts() {
  return kHelp;
}

}  // namespace rl
