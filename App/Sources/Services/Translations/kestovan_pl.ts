<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>Answer everything from the edge of your screen.</source>
        <translation>Odpowiadaj na wszystko z krawędzi ekranu.</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Sprawdzanie uaktualnień…</translation>
    </message>
    <message>
        <source>Kestovan %1 is available</source>
        <translation>Kestovan %1 jest dostępny</translation>
    </message>
    <message>
        <source>Kestovan is up to date</source>
        <translation>Kestovan jest aktualny</translation>
    </message>
    <message>
        <source>This build of Kestovan does not check for updates.</source>
        <translation>Ta wersja Kestovan nie sprawdza uaktualnień.</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Uaktualnij do %1</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź uaktualnienia</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Uaktualnienia oprogramowania</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatycznie sprawdzaj uaktualnienia</translation>
    </message>
    <message>
        <source>Kestovan looks for new versions in the background and asks before installing.</source>
        <translation>Kestovan szuka nowych wersji w tle i pyta przed instalacją.</translation>
    </message>
    <message>
        <source>Check frequency</source>
        <translation>Częstotliwość sprawdzania</translation>
    </message>
    <message>
        <source>How often Kestovan looks for a new version.</source>
        <translation>Jak często Kestovan szuka nowej wersji.</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Co 2 godziny</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Download and install automatically</source>
        <translation>Pobieraj i instaluj automatycznie</translation>
    </message>
    <message>
        <source>New versions download quietly and install the next time Kestovan quits.</source>
        <translation>Nowe wersje pobierają się po cichu i instalują przy następnym zamknięciu Kestovan.</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Zasoby</translation>
    </message>
    <message>
        <source>© %1 Kestovan. Made for your Mac.</source>
        <translation>© %1 Kestovan. Stworzony dla Twojego Maca.</translation>
    </message>
</context>
<context>
    <name>ActionTitle</name>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Odmów</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Oznacz jako przeczytane</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Open Software Update</source>
        <translation>Otwórz Uaktualnienia oprogramowania</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Otwórz Rzeczy otwierane podczas logowania</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Zarządzaj</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Opens the Kestovan notification panel</source>
        <translation>Otwiera panel powiadomień Kestovan</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widżety</translation>
    </message>
    <message>
        <source>Opens the Kestovan widgets panel</source>
        <translation>Otwiera panel widżetów Kestovan</translation>
    </message>
</context>
<context>
    <name>AppFilterBar</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Can reply</source>
        <translation>Można odpowiedzieć</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>AppFilterMoreMenu</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>AppMenuItems</name>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Konfiguracja uprawnień…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Zakończ Kestovan</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsPage</name>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Gotowy układ</translation>
    </message>
    <message>
        <source>Floating with a shaped backdrop is the default.</source>
        <translation>Domyślny jest układ pływający z dopasowanym tłem.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Liquid Glass</source>
        <translation>Liquid Glass</translation>
    </message>
    <message>
        <source>Use the system Liquid Glass look. Turn off for classic blur materials.</source>
        <translation>Używaj systemowego wyglądu Liquid Glass. Wyłącz, aby używać klasycznych rozmytych materiałów.</translation>
    </message>
    <message>
        <source>Glass darkness</source>
        <translation>Przyciemnienie szkła</translation>
    </message>
    <message>
        <source>How dark Liquid Glass appears in Dark Mode.</source>
        <translation>Jak ciemne jest Liquid Glass w trybie ciemnym.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>AppsSettingsPage</name>
    <message>
        <source>%1 signed Kestovan out. Connect again to keep replying.</source>
        <translation>%1 wylogował Kestovan. Połącz ponownie, aby dalej odpowiadać.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Reconnect…</source>
        <translation>Połącz ponownie…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Oczekiwanie…</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Połącz…</translation>
    </message>
    <message>
        <source>Reply in a thread</source>
        <translation>Odpowiadaj w wątku</translation>
    </message>
    <message>
        <source>Replies to channel messages start a thread. Direct messages and thread replies always stay where they are.</source>
        <translation>Odpowiedzi na wiadomości z kanału zaczynają wątek. Wiadomości bezpośrednie i odpowiedzi w wątkach zostają tam, gdzie są.</translation>
    </message>
    <message>
        <source>Quick reactions</source>
        <translation>Szybkie reakcje</translation>
    </message>
    <message>
        <source>Emoji shown on Slack notifications for one-tap reactions. Use + on a notification for others.</source>
        <translation>Emoji pokazywane przy powiadomieniach Slacka do reagowania jednym stuknięciem. Użyj + przy powiadomieniu, aby wybrać inne.</translation>
    </message>
    <message>
        <source>Kestovan signs in through your browser and keeps each sign-in in your Mac’s Keychain. Messages go from your Mac straight to the app, never through Kestovan’s servers.</source>
        <translation>Kestovan loguje się przez Twoją przeglądarkę i przechowuje każde logowanie w pęku kluczy Twojego Maca. Wiadomości idą z Twojego Maca prosto do aplikacji, nigdy przez serwery Kestovan.</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>This copy of Kestovan is built without a Slack app to sign in with, so Slack can’t be connected here.</source>
        <translation>Ta kopia Kestovan nie zawiera aplikacji Slack do logowania, więc nie można tu połączyć Slacka.</translation>
    </message>
</context>
<context>
    <name>AudioOutputPanelView</name>
    <message>
        <source>Audio Output</source>
        <translation>Wyjście audio</translation>
    </message>
    <message>
        <source>Select where sound plays</source>
        <translation>Wybierz, gdzie ma grać dźwięk</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>No output devices found</source>
        <translation>Nie znaleziono urządzeń wyjściowych</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Wybrane</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Niewybrane</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 procent</translation>
    </message>
</context>
<context>
    <name>AudioRecordingService</name>
    <message>
        <source>Still saving the last recording.</source>
        <translation>Ostatnie nagranie jest jeszcze zapisywane.</translation>
    </message>
    <message>
        <source>Failed to start recording.</source>
        <translation>Nie udało się rozpocząć nagrywania.</translation>
    </message>
    <message>
        <source>Recording failed.</source>
        <translation>Nagrywanie nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>BackendAudioOutputProvider</name>
    <message>
        <source>Audio Output</source>
        <translation>Wyjście audio</translation>
    </message>
</context>
<context>
    <name>BackupCopyNotice</name>
    <message>
        <source>Notification Center&apos;s database cannot be read right now, so the panel shows a backup copy that may be out of date.</source>
        <translation>Nie można teraz odczytać bazy danych Centrum powiadomień, więc panel pokazuje kopię zapasową, która może być nieaktualna.</translation>
    </message>
</context>
<context>
    <name>Batteries</name>
    <message>
        <source>Case</source>
        <translation>Etui</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>BatteriesWidget</name>
    <message>
        <source>Batteries</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>No Batteries</source>
        <translation>Brak baterii</translation>
    </message>
</context>
<context>
    <name>Bluetooth</name>
    <message>
        <source>Bluetooth Device</source>
        <translation>Urządzenie Bluetooth</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Kestovan can’t see your Bluetooth devices.</source>
        <translation>Kestovan nie widzi Twoich urządzeń Bluetooth.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message>
        <source>Bluetooth is off.</source>
        <translation>Bluetooth jest wyłączony.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
    <message>
        <source>Looking for devices…</source>
        <translation>Szukanie urządzeń…</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Brak połączonych urządzeń</translation>
    </message>
    <message>
        <source>This desktop has no Bluetooth settings that Kestovan can open.</source>
        <translation>Ten pulpit nie ma ustawień Bluetooth, które Kestovan może otworzyć.</translation>
    </message>
</context>
<context>
    <name>BluetoothWidget</name>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth Settings</source>
        <translation>Ustawienia Bluetooth</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Hide Sample Devices</source>
        <translation>Ukryj przykładowe urządzenia</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Usuń z listy</translation>
    </message>
</context>
<context>
    <name>BoundedPasteField</name>
    <message>
        <source>The paste was cut: this field holds at most %1 characters.</source>
        <translation>Wklejony tekst został przycięty: to pole mieści najwyżej %1 znaków.</translation>
    </message>
</context>
<context>
    <name>CalendarActionsRow</name>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Może</translation>
    </message>
</context>
<context>
    <name>CalendarEventDetailsView</name>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Od %1</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Zaakceptowano</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odrzucono</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Może</translation>
    </message>
</context>
<context>
    <name>CalendarFailureText</name>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the calendar file is read-only</source>
        <translation>plik kalendarza jest tylko do odczytu</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>odmowa dostępu</translation>
    </message>
    <message>
        <source>the calendar file isn&apos;t yours to change</source>
        <translation>plik kalendarza nie należy do Ciebie, więc nie możesz go zmienić</translation>
    </message>
    <message>
        <source>the event has lines that can&apos;t be changed safely</source>
        <translation>wydarzenie zawiera wiersze, których nie można bezpiecznie zmienić</translation>
    </message>
    <message>
        <source>the calendar file can&apos;t be read</source>
        <translation>nie można odczytać pliku kalendarza</translation>
    </message>
    <message>
        <source>the calendar didn&apos;t keep the answer</source>
        <translation>kalendarz nie zachował odpowiedzi</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation.</source>
        <translation>Nie udało się zaktualizować zaproszenia.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the invitation: %1.</source>
        <translation>Nie udało się zaktualizować zaproszenia: %1.</translation>
    </message>
    <message>
        <source>the event has left its calendar</source>
        <translation>wydarzenia nie ma już w kalendarzu</translation>
    </message>
    <message>
        <source>the calendar doesn&apos;t tell which attendee is you</source>
        <translation>kalendarz nie wskazuje, którym uczestnikiem jesteś</translation>
    </message>
    <message>
        <source>you aren&apos;t among the event&apos;s attendees</source>
        <translation>nie ma cię wśród uczestników wydarzenia</translation>
    </message>
    <message>
        <source>a folder stands where the calendar file was</source>
        <translation>w miejscu pliku kalendarza jest folder</translation>
    </message>
    <message>
        <source>another program kept changing the calendar file</source>
        <translation>inny program wciąż zmieniał plik kalendarza</translation>
    </message>
</context>
<context>
    <name>CalendarJoinButton</name>
    <message>
        <source>Join %1</source>
        <translation>Dołącz do %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>No app could open the meeting link. Set up a web browser and try again.</source>
        <translation>Żadna aplikacja nie mogła otworzyć linku do spotkania. Skonfiguruj przeglądarkę internetową i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>CalendarKit</name>
    <message>
        <source>Accepted</source>
        <translation>Zaakceptowano</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odrzucono</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Może</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nowe wydarzenie</translation>
    </message>
    <message>
        <source>Starting now</source>
        <translation>Zaczyna się teraz</translation>
    </message>
    <message>
        <source>Starts in %1 min</source>
        <translation>Za %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarPanelView</name>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan nie widzi Twojego kalendarza.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Otwórz Kalendarz</translation>
    </message>
    <message>
        <source>Open Reminders</source>
        <translation>Otwórz Przypomnienia</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Żaden panel ustawień tego pulpitu tego nie przyznaje.</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Brak aplikacji kalendarza</translation>
    </message>
    <message>
        <source>No Reminders App</source>
        <translation>Brak aplikacji przypomnień</translation>
    </message>
</context>
<context>
    <name>CalendarSamples</name>
    <message>
        <source>Starts in %1 min</source>
        <translation>Zaczyna się za %1 min</translation>
    </message>
</context>
<context>
    <name>CalendarWidget</name>
    <message>
        <source>Show Calendar</source>
        <translation>Pokaż Kalendarz</translation>
    </message>
    <message>
        <source>Nothing more for today</source>
        <translation>Na dziś nic więcej</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan nie widzi Twojego kalendarza.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Overdue · %1, %2</source>
        <translation>Zaległe · %1, %2</translation>
    </message>
    <message>
        <source>Overdue · %1</source>
        <translation>Zaległe · %1</translation>
    </message>
    <message>
        <source>Reminder · %1</source>
        <translation>Przypomnienie · %1</translation>
    </message>
    <message>
        <source>Reminder · Today</source>
        <translation>Przypomnienie · Dzisiaj</translation>
    </message>
    <message>
        <source>Today · %1</source>
        <translation>Dzisiaj · %1</translation>
    </message>
    <message>
        <source>Tomorrow · %1</source>
        <translation>Jutro · %1</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Żaden panel ustawień tego pulpitu tego nie przyznaje.</translation>
    </message>
    <message>
        <source>No app could open Calendar. Set up a calendar app and try again.</source>
        <translation>Żadna aplikacja nie mogła otworzyć Kalendarza. Skonfiguruj aplikację kalendarza i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No app could open Reminders. Set up a calendar app and try again.</source>
        <translation>Żadna aplikacja nie mogła otworzyć Przypomnień. Skonfiguruj aplikację kalendarza i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>May be past the series&apos; end</source>
        <translation>Może wypadać po końcu serii</translation>
    </message>
    <message>
        <source>Later repeats not shown</source>
        <translation>Późniejsze powtórzenia nie są pokazane</translation>
    </message>
</context>
<context>
    <name>ConnectAccountHint</name>
    <message>
        <source>Connect %1 to reply, react and mark messages read directly.</source>
        <translation>Połącz %1, aby odpowiadać, reagować i oznaczać wiadomości jako przeczytane bezpośrednio.</translation>
    </message>
    <message>
        <source>Connect…</source>
        <translation>Połącz…</translation>
    </message>
    <message>
        <source>Don’t suggest this again</source>
        <translation>Nie proponuj tego więcej</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsModel</name>
    <message>
        <source>React with %1</source>
        <translation>Zareaguj %1</translation>
    </message>
    <message>
        <source>Marked as Read</source>
        <translation>Oznaczono jako przeczytane</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Oznacz jako przeczytane</translation>
    </message>
    <message>
        <source>Mark the conversation as read in %1</source>
        <translation>Oznacz rozmowę jako przeczytaną w %1</translation>
    </message>
    <message>
        <source>%1 didn’t accept that. Try again, or open it in %2.</source>
        <translation>%1 tego nie przyjął. Spróbuj ponownie lub otwórz w %2.</translation>
    </message>
</context>
<context>
    <name>ConnectedMessageActionsRow</name>
    <message>
        <source>React with another emoji</source>
        <translation>Zareaguj innym emoji</translation>
    </message>
</context>
<context>
    <name>ConversationViewModel</name>
    <message>
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <source>Clear conversation</source>
        <translation>Wyczyść rozmowę</translation>
    </message>
    <message>
        <source>Clear notification</source>
        <translation>Wyczyść powiadomienie</translation>
    </message>
</context>
<context>
    <name>DayAgendaView</name>
    <message>
        <source>No events</source>
        <translation>Brak wydarzeń</translation>
    </message>
</context>
<context>
    <name>DayProgressModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Zaczyna się o %1</translation>
    </message>
    <message>
        <source>Ends at %1</source>
        <translation>Kończy się o %1</translation>
    </message>
    <message>
        <source>Rest well, you’ve earned it.</source>
        <translation>Odpocznij, zasłużyłeś.</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelModel</name>
    <message>
        <source>Starts at %1</source>
        <translation>Zaczyna się o %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Zostało %1</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Koniec na dziś</translation>
    </message>
    <message numerus="yes">
        <source>%n items today</source>
        <translation>
            <numerusform>%n element dzisiaj</numerusform>
            <numerusform>%n elementy dzisiaj</numerusform>
            <numerusform>%n elementów dzisiaj</numerusform>
        </translation>
    </message>
    <message>
        <source>Next in %1</source>
        <translation>Następne za %1</translation>
    </message>
</context>
<context>
    <name>DayProgressPanelView</name>
    <message>
        <source>Day Progress</source>
        <translation>Postęp dnia</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>Dzień pracy</translation>
    </message>
    <message>
        <source>On this timeline</source>
        <translation>Na tej osi czasu</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Godziny pracy</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeTile</name>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Wcześniej</translation>
    </message>
</context>
<context>
    <name>DayProgressTimeline</name>
    <message>
        <source>Quick %1 breather.</source>
        <translation>Krótki oddech: %1.</translation>
    </message>
    <message>
        <source>You&apos;ve got %1 &apos;til kickoff.</source>
        <translation>Do startu zostało %1.</translation>
    </message>
    <message>
        <source>Long stretch—%1 of potential!</source>
        <translation>Długi odcinek: %1 możliwości!</translation>
    </message>
</context>
<context>
    <name>DayProgressTimelineView</name>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan nie widzi Twojego kalendarza.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message>
        <source>Your day is clear</source>
        <translation>Twój dzień jest wolny</translation>
    </message>
    <message>
        <source>Open Calendar</source>
        <translation>Otwórz Kalendarz</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>No Calendar App</source>
        <translation>Brak aplikacji kalendarza</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Żaden panel ustawień tego pulpitu tego nie przyznaje.</translation>
    </message>
</context>
<context>
    <name>DayProgressWidget</name>
    <message>
        <source>Show Day Progress</source>
        <translation>Pokaż Postęp dnia</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Postęp dnia</translation>
    </message>
    <message>
        <source>of day</source>
        <translation>dnia</translation>
    </message>
    <message>
        <source>Starts in</source>
        <translation>Zaczyna się za</translation>
    </message>
    <message>
        <source>left</source>
        <translation>zostało</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Koniec na dziś</translation>
    </message>
</context>
<context>
    <name>DayRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Kestovan can’t see your reminders.</source>
        <translation>Kestovan nie widzi Twoich przypomnień.</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message>
        <source>No settings panel on this desktop grants it.</source>
        <translation>Żaden panel ustawień tego pulpitu tego nie przyznaje.</translation>
    </message>
</context>
<context>
    <name>DefaultsNotesStore</name>
    <message>
        <source>Notes can&apos;t be saved: %1.</source>
        <translation>Nie można zapisać notatek: %1.</translation>
    </message>
</context>
<context>
    <name>DetailPanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DetailPill</name>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>DismissButton</name>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>EditBar</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Edytuj widżety</translation>
    </message>
</context>
<context>
    <name>EditableWidget</name>
    <message>
        <source>Remove %1</source>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Usuń widżet</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Edytuj widżety</translation>
    </message>
</context>
<context>
    <name>EmojiPickerSearch</name>
    <message>
        <source>Search for an emoji</source>
        <translation>Szukaj emoji</translation>
    </message>
    <message>
        <source>No emoji found</source>
        <translation>Nie znaleziono emoji</translation>
    </message>
</context>
<context>
    <name>EmojiSearchPanel</name>
    <message>
        <source>Search emoji…</source>
        <translation>Szukaj emoji…</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
</context>
<context>
    <name>EmptyStateView</name>
    <message>
        <source>No notifications</source>
        <translation>Brak powiadomień</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>Community</source>
        <translation>Społeczność</translation>
    </message>
    <message>
        <source>Kestovan on Discord</source>
        <translation>Kestovan na Discordzie</translation>
    </message>
    <message>
        <source>Chat with the team and other users, test beta builds and hear about updates first.</source>
        <translation>Rozmawiaj z zespołem i innymi użytkownikami, testuj wersje beta i dowiaduj się o nowościach jako pierwszy.</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Dołącz do Discorda</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Reply email</source>
        <translation>E-mail do odpowiedzi</translation>
    </message>
    <message>
        <source>Optional. Add it if you’d like us to get back to you.</source>
        <translation>Opcjonalnie. Dodaj go, jeśli chcesz, żebyśmy się odezwali.</translation>
    </message>
    <message>
        <source>Include Mac details</source>
        <translation>Dołącz szczegóły Maca</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Write Email…</source>
        <translation>Napisz e-mail…</translation>
    </message>
</context>
<context>
    <name>FloatingChatView</name>
    <message>
        <source>Close preview</source>
        <translation>Zamknij podgląd</translation>
    </message>
    <message>
        <source>Loading conversation…</source>
        <translation>Wczytywanie rozmowy…</translation>
    </message>
    <message>
        <source>You can start typing; Send turns on in a moment.</source>
        <translation>Możesz już pisać; przycisk Wyślij włączy się za chwilę.</translation>
    </message>
    <message>
        <source>No recent messages</source>
        <translation>Brak ostatnich wiadomości</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
</context>
<context>
    <name>FloatingPermissionGuide</name>
    <message>
        <source>Kestovan Setup Guide</source>
        <translation>Przewodnik konfiguracji Kestovan</translation>
    </message>
</context>
<context>
    <name>FocusTargetList</name>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
</context>
<context>
    <name>FullDiskAccessPrompt</name>
    <message>
        <source>Full Disk Access needed</source>
        <translation>Potrzebny pełny dostęp do dysku</translation>
    </message>
    <message>
        <source>Kestovan needs Full Disk Access to show your notifications. Turn it on in System Settings, then come back here.</source>
        <translation>Kestovan potrzebuje pełnego dostępu do dysku, aby pokazywać Twoje powiadomienia. Włącz go w Ustawieniach systemowych i wróć tutaj.</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Otwórz Ustawienia systemowe</translation>
    </message>
</context>
<context>
    <name>GalleryRow</name>
    <message>
        <source>Add %1</source>
        <translation>Dodaj %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Click or drop an image to change your picture</source>
        <translation>Kliknij lub upuść obrazek, aby zmienić zdjęcie</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>Zdjęcie profilowe</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be used as a picture.</source>
        <translation>Tego pliku nie można użyć jako zdjęcia.</translation>
    </message>
    <message>
        <source>Shown next to your messages in conversations.</source>
        <translation>Pokazywane obok Twoich wiadomości w rozmowach.</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Zmień…</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Język aplikacji</translation>
    </message>
    <message>
        <source>System follows your Mac’s language.</source>
        <translation>System używa języka Twojego Maca.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to use the new language.</source>
        <translation>Uruchom Kestovan ponownie, aby używać nowego języka.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Otwieraj po zalogowaniu</translation>
    </message>
    <message>
        <source>Open Kestovan automatically when you log in to your Mac.</source>
        <translation>Otwieraj Kestovan automatycznie po zalogowaniu na Macu.</translation>
    </message>
    <message>
        <source>Allow Kestovan in Login Items</source>
        <translation>Zezwól na Kestovan w Rzeczach otwieranych podczas logowania</translation>
    </message>
    <message>
        <source>macOS needs your OK before Kestovan can open at login.</source>
        <translation>macOS potrzebuje Twojej zgody, zanim Kestovan będzie mógł otwierać się po zalogowaniu.</translation>
    </message>
    <message>
        <source>Open Login Items…</source>
        <translation>Otwórz Rzeczy otwierane podczas logowania…</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>Show in menu bar</source>
        <translation>Pokaż na pasku menu</translation>
    </message>
    <message>
        <source>Settings and Quit are always available: right-click the list or any notification.</source>
        <translation>Ustawienia i Zakończ są zawsze dostępne: kliknij prawym przyciskiem listę lub dowolne powiadomienie.</translation>
    </message>
    <message>
        <source>Start at login could not be changed.</source>
        <translation>Nie udało się zmienić opcji „Otwieraj po zalogowaniu”.</translation>
    </message>
</context>
<context>
    <name>GestureTutorial</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Wypróbuj gesty</translation>
    </message>
    <message>
        <source>Kestovan opens with a swipe on your trackpad, just like Apple’s Notification Center. Give it a try.</source>
        <translation>Kestovan otwiera się przesunięciem po gładziku, tak jak Centrum powiadomień Apple. Wypróbuj.</translation>
    </message>
    <message>
        <source>You’re all set</source>
        <translation>Wszystko gotowe</translation>
    </message>
    <message>
        <source>You can also click the clock in the menu bar or press ⌃⌥N to open your notifications.</source>
        <translation>Możesz też kliknąć zegar na pasku menu lub nacisnąć ⌃⌥N, aby otworzyć powiadomienia.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Open your notifications</source>
        <translation>Otwórz swoje powiadomienia</translation>
    </message>
    <message>
        <source>Close your notifications</source>
        <translation>Zamknij swoje powiadomienia</translation>
    </message>
    <message>
        <source>Open your widgets</source>
        <translation>Otwórz swoje widżety</translation>
    </message>
    <message>
        <source>Close your widgets</source>
        <translation>Zamknij swoje widżety</translation>
    </message>
    <message>
        <source>With two fingers, swipe left from the right edge of your trackpad.</source>
        <translation>Przesuń dwoma palcami w lewo od prawej krawędzi gładzika.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right anywhere on your trackpad.</source>
        <translation>Przesuń dwoma palcami w prawo w dowolnym miejscu gładzika.</translation>
    </message>
    <message>
        <source>With two fingers, swipe right from the left edge of your trackpad.</source>
        <translation>Przesuń dwoma palcami w prawo od lewej krawędzi gładzika.</translation>
    </message>
    <message>
        <source>With two fingers, swipe left anywhere on your trackpad.</source>
        <translation>Przesuń dwoma palcami w lewo w dowolnym miejscu gładzika.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>Zrobiono %1 z %2</translation>
    </message>
</context>
<context>
    <name>GestureTutorialWindow</name>
    <message>
        <source>Try the Gestures</source>
        <translation>Wypróbuj gesty</translation>
    </message>
</context>
<context>
    <name>GroupHeader</name>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Dismiss All</source>
        <translation>Odrzuć wszystkie</translation>
    </message>
</context>
<context>
    <name>GroupedNotificationCard</name>
    <message numerus="yes">
        <source>%n notifications</source>
        <translation>
            <numerusform>%n powiadomienie</numerusform>
            <numerusform>%n powiadomienia</numerusform>
            <numerusform>%n powiadomień</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageFileMenu</name>
    <message>
        <source>Open Image</source>
        <translation>Otwórz obrazek</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Pokaż w Finderze</translation>
    </message>
</context>
<context>
    <name>ImageViewerOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Wróć do rozmowy</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otwórz obrazek</translation>
    </message>
    <message>
        <source>The image could not be opened.</source>
        <translation>Nie udało się otworzyć obrazka.</translation>
    </message>
</context>
<context>
    <name>Kestovan</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Move Kestovan to your Applications folder?</source>
        <translation>Przenieść Kestovan do folderu Aplikacje?</translation>
    </message>
    <message>
        <source>Kestovan works best from the Applications folder. It moves itself there and opens again.</source>
        <translation>Kestovan działa najlepiej z folderu Aplikacje. Przeniesie się tam i otworzy ponownie.</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Przenieś do Aplikacji</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Don’t ask again</source>
        <translation>Nie pytaj ponownie</translation>
    </message>
    <message>
        <source>Kestovan couldn’t move itself</source>
        <translation>Kestovan nie mógł się przenieść</translation>
    </message>
    <message>
        <source>Drag Kestovan into the Applications folder, then open it from there.</source>
        <translation>Przeciągnij Kestovan do folderu Aplikacje i otwórz go stamtąd.</translation>
    </message>
    <message>
        <source>Your feedback couldn’t be sent. Please try again.</source>
        <translation>Nie udało się wysłać opinii. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t reach the feedback service. Check your connection and try again.</source>
        <translation>Kestovan nie może połączyć się z usługą opinii. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Kestovan couldn’t prepare the mail draft.</source>
        <translation>Kestovan nie mógł przygotować wersji roboczej e-maila.</translation>
    </message>
    <message>
        <source>No mail app could open the draft. Set up a mail app and try again.</source>
        <translation>Żadna aplikacja pocztowa nie otworzyła wersji roboczej. Skonfiguruj aplikację pocztową i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Relaunch Kestovan to switch languages</source>
        <translation>Uruchom ponownie Kestovan, aby zmienić język</translation>
    </message>
    <message>
        <source>Kestovan will quit and open again right away. Your notifications and settings stay as they are.</source>
        <translation>Kestovan zamknie się i od razu otworzy ponownie. Twoje powiadomienia i ustawienia zostaną bez zmian.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>No mail app could open %1. Set up a mail app and try again.</source>
        <translation>Żadna aplikacja pocztowa nie mogła otworzyć %1. Skonfiguruj aplikację pocztową i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No web browser could open %1. Set up a web browser and try again.</source>
        <translation>Żadna przeglądarka nie mogła otworzyć %1. Skonfiguruj przeglądarkę internetową i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>Something that is not a file of yours is in its place.</source>
        <translation>Na jego miejscu jest coś, co nie jest Twoim plikiem.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>Na jego miejscu jest folder.</translation>
    </message>
    <message>
        <source>The file there belongs to another user.</source>
        <translation>Plik w tym miejscu należy do innego użytkownika.</translation>
    </message>
    <message>
        <source>A file is in the place of one of its folders.</source>
        <translation>Na miejscu jednego z jego folderów jest plik.</translation>
    </message>
    <message>
        <source>The file there is read-only.</source>
        <translation>Plik w tym miejscu jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Dysk jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <translation>Odmowa dostępu.</translation>
    </message>
    <message>
        <source>Kestovan can&apos;t tell where its own program file is.</source>
        <translation>Kestovan nie może odnaleźć własnego pliku programu.</translation>
    </message>
    <message>
        <source>The entry written there does not start Kestovan.</source>
        <translation>Zapisany tam wpis nie uruchamia Kestovan.</translation>
    </message>
    <message>
        <source>An entry that starts Kestovan is still there.</source>
        <translation>Wpis uruchamiający Kestovan nadal istnieje.</translation>
    </message>
</context>
<context>
    <name>LayoutChooser</name>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Side column shaped around the cards</source>
        <translation>Kolumna boczna dopasowana do kart</translation>
    </message>
    <message>
        <source>Classic Panel</source>
        <translation>Klasyczny panel</translation>
    </message>
    <message>
        <source>Plain rounded side column</source>
        <translation>Prosta zaokrąglona kolumna boczna</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>Pływający</translation>
    </message>
    <message>
        <source>Stacked cards on a dark blur</source>
        <translation>Karty w stosie na ciemnym rozmyciu</translation>
    </message>
    <message>
        <source>Plain Floating</source>
        <translation>Prosty pływający</translation>
    </message>
    <message>
        <source>Just the cards</source>
        <translation>Same karty</translation>
    </message>
</context>
<context>
    <name>LyricsPanelView</name>
    <message>
        <source>Nothing Playing</source>
        <translation>Nic nie jest odtwarzane</translation>
    </message>
    <message>
        <source>Loading lyrics…</source>
        <translation>Wczytywanie tekstu…</translation>
    </message>
    <message>
        <source>No lyrics for this song</source>
        <translation>Brak tekstu dla tego utworu</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumentalny</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
</context>
<context>
    <name>MessageBodyView</name>
    <message>
        <source>Sticker or image</source>
        <translation>Naklejka lub obrazek</translation>
    </message>
</context>
<context>
    <name>Music</name>
    <message>
        <source>Open %1</source>
        <translation>Otwórz %1</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Pokaż tekst</translation>
    </message>
    <message>
        <source>Hide Audio Output</source>
        <translation>Ukryj wyjście audio</translation>
    </message>
    <message>
        <source>Choose Audio Output</source>
        <translation>Wybierz wyjście audio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Hide Lyrics</source>
        <translation>Ukryj tekst</translation>
    </message>
    <message>
        <source>Nothing Playing</source>
        <translation>Nic nie jest odtwarzane</translation>
    </message>
    <message>
        <source>Pick an app to start listening.</source>
        <translation>Wybierz aplikację, aby zacząć słuchać.</translation>
    </message>
</context>
<context>
    <name>NoteWidget</name>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Jot something down…</source>
        <translation>Zanotuj coś…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Jeszcze brak notatek</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Dodaj notatkę</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>Brak treści</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>Where the shown part of a long note lies: first and last character, of how many.</extracomment>
        <translation>%1–%2 z %3</translation>
    </message>
</context>
<context>
    <name>NotesPanelView</name>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Dodaj notatkę</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Brak notatek</translation>
    </message>
    <message>
        <source>Use + to add one</source>
        <translation>Użyj +, aby dodać notatkę</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Usuń notatkę</translation>
    </message>
    <message>
        <source>Select a note or add one</source>
        <translation>Wybierz notatkę lub dodaj nową</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Start writing…</source>
        <translation>Zacznij pisać…</translation>
    </message>
    <message>
        <source>Next Part</source>
        <translation>Następna część</translation>
    </message>
    <message>
        <source>Previous Part</source>
        <translation>Poprzednia część</translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Can reply</source>
        <translation>Można odpowiedzieć</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozwiń</translation>
    </message>
    <message>
        <source>Show event details</source>
        <translation>Pokaż szczegóły wydarzenia</translation>
    </message>
    <message>
        <source>Hide event notes</source>
        <translation>Ukryj notatki wydarzenia</translation>
    </message>
    <message>
        <source>Show event notes</source>
        <translation>Pokaż notatki wydarzenia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>NotificationSounds</name>
    <message>
        <source>Apple Default</source>
        <translation>Domyślny Apple</translation>
    </message>
</context>
<context>
    <name>NotificationSoundsCard</name>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Wszystkie aplikacje</translation>
    </message>
    <message>
        <source>Apple Default plays macOS&apos;s standard notification sound for apps that send none. Apps with a sound of their own, like Messages, keep just theirs. Any other sound you pick plays along with an app&apos;s own unless you turn off “Play sound for notifications” for it in System Settings › Notifications.</source>
        <translation>Domyślny Apple odtwarza standardowy dźwięk powiadomienia macOS dla aplikacji, które nie wysyłają własnego. Aplikacje z własnym dźwiękiem, takie jak Wiadomości, zachowują tylko swój. Każdy inny wybrany dźwięk gra razem z dźwiękiem aplikacji, chyba że wyłączysz dla niej „Odtwarzaj dźwięk powiadomień” w Ustawieniach systemowych › Powiadomienia.</translation>
    </message>
    <message>
        <source>Specific apps</source>
        <translation>Wybrane aplikacje</translation>
    </message>
    <message>
        <source>Give some apps a different sound from the rest.</source>
        <translation>Nadaj niektórym aplikacjom inny dźwięk niż reszcie.</translation>
    </message>
    <message>
        <source>Add Apps…</source>
        <translation>Dodaj aplikacje…</translation>
    </message>
    <message>
        <source>Open Notification Settings…</source>
        <translation>Otwórz ustawienia powiadomień…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Pliki dźwiękowe (%1)</translation>
    </message>
    <message>
        <source>Audio files (%1)</source>
        <translation>Pliki audio (%1)</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Wybierz plik…</translation>
    </message>
    <message>
        <source>Choose a sound for all notifications</source>
        <translation>Wybierz dźwięk dla wszystkich powiadomień</translation>
    </message>
    <message>
        <source>Choose a sound for %1 notifications</source>
        <translation>Wybierz dźwięk dla powiadomień z %1</translation>
    </message>
    <message>
        <source>That file couldn&apos;t be played as a sound.</source>
        <translation>Tego pliku nie można odtworzyć jako dźwięku.</translation>
    </message>
    <message>
        <source>Choose a sound shorter than 30 seconds.</source>
        <translation>Wybierz dźwięk krótszy niż 30 sekund.</translation>
    </message>
    <message>
        <source>That sound couldn&apos;t be saved. Try another file.</source>
        <translation>Nie udało się zapisać tego dźwięku. Spróbuj innego pliku.</translation>
    </message>
</context>
<context>
    <name>NotificationStore</name>
    <message>
        <source>📷 Photo</source>
        <translation>📷 Zdjęcie</translation>
    </message>
    <message>
        <source>🎥 Video</source>
        <translation>🎥 Wideo</translation>
    </message>
    <message>
        <source>🎤 Voice message</source>
        <translation>🎤 Wiadomość głosowa</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Naklejka</translation>
    </message>
    <message>
        <source>📎 Attachment</source>
        <translation>📎 Załącznik</translation>
    </message>
    <message>
        <source>👤 Contact</source>
        <translation>👤 Kontakt</translation>
    </message>
    <message>
        <source>📍 Location</source>
        <translation>📍 Lokalizacja</translation>
    </message>
    <message>
        <source>📄 Document</source>
        <translation>📄 Dokument</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
</context>
<context>
    <name>NotificationsSettingsPage</name>
    <message>
        <source>Banners</source>
        <translation>Banery</translation>
    </message>
    <message>
        <source>Kestovan banners</source>
        <translation>Banery Kestovan</translation>
    </message>
    <message>
        <source>Show new notifications as Kestovan banners instead of Apple&apos;s, for every app. Focus and each app&apos;s notification settings still decide which notifications get a banner. Needs Accessibility.</source>
        <translation>Pokazuj nowe powiadomienia jako banery Kestovan zamiast banerów Apple, dla każdej aplikacji. Tryby skupienia i ustawienia powiadomień każdej aplikacji nadal decydują, które powiadomienia dostają baner. Wymaga dostępności.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Upcoming event alerts</source>
        <translation>Alerty o nadchodzących wydarzeniach</translation>
    </message>
    <message>
        <source>Show an alert before each calendar event starts, with a Join button for video calls. All-day and declined events are skipped.</source>
        <translation>Pokazuj alert przed rozpoczęciem każdego wydarzenia w kalendarzu, z przyciskiem Dołącz dla wideorozmów. Wydarzenia całodniowe i odrzucone są pomijane.</translation>
    </message>
    <message>
        <source>Alert time</source>
        <translation>Czas alertu</translation>
    </message>
    <message>
        <source>How long before the event starts the alert appears.</source>
        <translation>Jak długo przed rozpoczęciem wydarzenia pojawia się alert.</translation>
    </message>
    <message>
        <source>Calendar access</source>
        <translation>Dostęp do kalendarza</translation>
    </message>
    <message>
        <source>Kestovan needs full access to your calendars to see upcoming events.</source>
        <translation>Kestovan potrzebuje pełnego dostępu do kalendarzy, aby widzieć nadchodzące wydarzenia.</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Otwórz Ustawienia systemowe…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Grupowanie</translation>
    </message>
    <message>
        <source>Group by app</source>
        <translation>Grupuj według aplikacji</translation>
    </message>
    <message>
        <source>Collapse same-app notifications under an app header.</source>
        <translation>Zwijaj powiadomienia z tej samej aplikacji pod nagłówkiem aplikacji.</translation>
    </message>
    <message>
        <source>One group at a time</source>
        <translation>Jedna grupa naraz</translation>
    </message>
    <message>
        <source>Expanding a group collapses the others.</source>
        <translation>Rozwinięcie grupy zwija pozostałe.</translation>
    </message>
    <message>
        <source>Filter bar</source>
        <translation>Pasek filtrów</translation>
    </message>
    <message>
        <source>Replyable apps and apps with the most notifications appear first. The rest move under More.</source>
        <translation>Aplikacje, na które można odpowiedzieć, i te z największą liczbą powiadomień są pierwsze. Reszta trafia do Więcej.</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Rozmowy</translation>
    </message>
    <message>
        <source>Conversation threads</source>
        <translation>Wątki rozmów</translation>
    </message>
    <message>
        <source>Show recent Messages, WhatsApp and Slack chats as bubbles in the reply panel. Chats stay in the panel until you dismiss or clear them. When off, replying clears the notification.</source>
        <translation>Pokazuj ostatnie czaty z Wiadomości, WhatsAppa i Slacka jako dymki w panelu odpowiedzi. Czaty zostają w panelu, dopóki ich nie odrzucisz lub nie wyczyścisz. Gdy wyłączone, odpowiedź czyści powiadomienie.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Waiting…</source>
        <translation>Oczekiwanie…</translation>
    </message>
    <message>
        <source>Add Another</source>
        <translation>Dodaj kolejne</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Pick each item on the left to see why it matters and how to turn it on. You can skip any permission and enable it later.</source>
        <translation>Wybierz każdy element po lewej, aby zobaczyć, dlaczego jest ważny i jak go włączyć. Możesz pominąć dowolne uprawnienie i włączyć je później.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Pomiń na razie</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Permission Required</source>
        <translation>Wymagane uprawnienie</translation>
    </message>
    <message>
        <source>This was denied earlier. Turn it on in System Settings to use this feature.</source>
        <translation>Wcześniej odmówiono. Włącz to w Ustawieniach systemowych, aby korzystać z tej funkcji.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Open System Settings</source>
        <translation>Otwórz Ustawienia systemowe</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>KONFIGURACJA</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widżety</translation>
    </message>
    <message>
        <source>Stays on your Mac</source>
        <translation>Zostaje na Twoim Macu</translation>
    </message>
    <message>
        <source>Permissions are requested only for the features you use. Change them anytime in System Settings.</source>
        <translation>Uprawnienia są wymagane tylko dla funkcji, których używasz. Zmieniaj je w dowolnej chwili w Ustawieniach systemowych.</translation>
    </message>
    <message>
        <source>Kestovan setup</source>
        <translation>Konfiguracja Kestovan</translation>
    </message>
    <message>
        <source>Done. Taking you back to Kestovan…</source>
        <translation>Gotowe. Powrót do Kestovan…</translation>
    </message>
    <message>
        <source>macOS saved a limited permission for Kestovan. Select Kestovan in the list, click the minus button below it, then add Kestovan again with the steps below.</source>
        <translation>macOS zapisał ograniczone uprawnienie dla Kestovan. Zaznacz Kestovan na liście, kliknij przycisk minusa pod nią, a następnie dodaj Kestovan ponownie, wykonując poniższe kroki.</translation>
    </message>
    <message>
        <source>Drag me into the window</source>
        <translation>Przeciągnij mnie do okna</translation>
    </message>
    <message>
        <source>The red sheet says your Mac can’t protect your data from Kestovan and lists your messages, photos and apps. That’s how macOS describes this permission for every app. Kestovan only uses it to read and act on your notifications, and nothing leaves your Mac.</source>
        <translation>Czerwony arkusz mówi, że Twój Mac nie może chronić Twoich danych przed Kestovan, i wymienia Twoje wiadomości, zdjęcia i aplikacje. Tak macOS opisuje to uprawnienie dla każdej aplikacji. Kestovan używa go tylko do czytania powiadomień i działania na nich, a nic nie opuszcza Twojego Maca.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan and choose Bypass System Protections. “Choose Folder” isn’t enough for Kestovan. If macOS asks, quit and reopen Kestovan.</source>
        <translation>Otwórz Ustawienia systemowe → Prywatność i ochrona → Pełny dostęp do dysku. Kliknij +, dodaj Kestovan i wybierz Pomiń ochronę systemu. „Wybierz folder” nie wystarcza dla Kestovan. Jeśli macOS poprosi, zakończ i otwórz ponownie Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Full Disk Access. Click +, add Kestovan, then return here. You may need to quit and reopen Kestovan once.</source>
        <translation>Otwórz Ustawienia systemowe → Prywatność i ochrona → Pełny dostęp do dysku. Kliknij +, dodaj Kestovan i wróć tutaj. Może być konieczne jednokrotne zamknięcie i ponowne otwarcie Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → System &amp; App Protection Override. Click +, add Kestovan and choose Override System Protections. “Choose Apps” isn’t enough for Kestovan.</source>
        <translation>Otwórz Ustawienia systemowe → Prywatność i ochrona → Obejście ochrony systemu i aplikacji. Kliknij +, dodaj Kestovan i wybierz Obejdź ochronę systemu. „Wybierz aplikacje” nie wystarcza dla Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Privacy &amp; Security → Accessibility, then turn on Kestovan. If it is already listed, toggle it off and on again.</source>
        <translation>Otwórz Ustawienia systemowe → Prywatność i ochrona → Dostępność i włącz Kestovan. Jeśli jest już na liście, wyłącz go i włącz ponownie.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → System &amp; App Protection Override</source>
        <translation>Ustawienia systemowe → Prywatność i ochrona → Obejście ochrony systemu i aplikacji</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Accessibility</source>
        <translation>Ustawienia systemowe → Prywatność i ochrona → Dostępność</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Pełny dostęp do dysku</translation>
    </message>
    <message>
        <source>Why Kestovan needs this</source>
        <translation>Dlaczego Kestovan tego potrzebuje</translation>
    </message>
    <message>
        <source>Lets Kestovan show your notifications from Messages, Slack, WhatsApp, Mail and your other apps. Without it, Kestovan stays empty.</source>
        <translation>Pozwala Kestovan pokazywać powiadomienia z Wiadomości, Slacka, WhatsAppa, Maila i innych aplikacji. Bez tego Kestovan pozostaje pusty.</translation>
    </message>
    <message>
        <source>Where to find it</source>
        <translation>Gdzie to znaleźć</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Full Disk Access</source>
        <translation>Ustawienia systemowe → Prywatność i ochrona → Pełny dostęp do dysku</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Lets Kestovan take over from Apple’s notifications: open it from the clock in the menu bar, reply to and dismiss notifications, and keep Apple’s own pop-ups out of the way.</source>
        <translation>Pozwala Kestovan przejąć powiadomienia Apple: otwieraj go z zegara na pasku menu, odpowiadaj na powiadomienia i odrzucaj je, a wyskakujące okienka Apple nie będą przeszkadzać.</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Gest gładzika</translation>
    </message>
    <message>
        <source>Why this matters</source>
        <translation>Dlaczego to ważne</translation>
    </message>
    <message>
        <source>Kestovan opens when you swipe left from the right edge of the trackpad with two fingers. Turn off Apple’s Notification Center swipe so only Kestovan opens.</source>
        <translation>Kestovan otwiera się, gdy przesuniesz dwoma palcami w lewo od prawej krawędzi gładzika. Wyłącz gest Centrum powiadomień Apple, aby otwierał się tylko Kestovan.</translation>
    </message>
    <message>
        <source>Open System Settings → Trackpad → More Gestures, then turn off “Notification Center”. Return here when you’re done.</source>
        <translation>Otwórz Ustawienia systemowe → Gładzik → Więcej gestów i wyłącz „Centrum powiadomień”. Wróć tutaj, gdy skończysz.</translation>
    </message>
    <message>
        <source>System Settings → Trackpad → More Gestures → Notification Center</source>
        <translation>Ustawienia systemowe → Gładzik → Więcej gestów → Centrum powiadomień</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatyzacja</translation>
    </message>
    <message>
        <source>Lets Kestovan send your replies through the Messages app, so your iMessage replies arrive reliably.</source>
        <translation>Pozwala Kestovan wysyłać odpowiedzi przez aplikację Wiadomości, aby odpowiedzi iMessage docierały niezawodnie.</translation>
    </message>
    <message>
        <source>How to enable</source>
        <translation>Jak to włączyć</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks if Kestovan may control Messages. Kestovan only appears in System Settings after you answer. If you chose Don’t Allow, open System Settings → Privacy &amp; Security → Automation and turn on Messages under Kestovan.</source>
        <translation>Kliknij Przyznaj i wybierz Zezwól, gdy macOS zapyta, czy Kestovan może sterować Wiadomościami. Kestovan pojawi się w Ustawieniach systemowych dopiero po Twojej odpowiedzi. Jeśli wybrano Nie zezwalaj, otwórz Ustawienia systemowe → Prywatność i ochrona → Automatyzacja i włącz Wiadomości pod Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Automation</source>
        <translation>Ustawienia systemowe → Prywatność i ochrona → Automatyzacja</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Record voice replies and dictate your answers.</source>
        <translation>Nagrywaj odpowiedzi głosowe i dyktuj odpowiedzi.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Microphone access on for Kestovan.</source>
        <translation>Stuknij Przyznaj, gdy macOS zapyta. Jeśli wcześniej odmówiono, otwórz Ustawienia systemowe i włącz dostęp do mikrofonu dla Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Microphone</source>
        <translation>Ustawienia systemowe → Prywatność i ochrona → Mikrofon</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Rozpoznawanie mowy</translation>
    </message>
    <message>
        <source>Dictate your replies instead of typing them.</source>
        <translation>Dyktuj odpowiedzi zamiast je pisać.</translation>
    </message>
    <message>
        <source>Tap Grant when macOS asks. If you denied it earlier, open System Settings and turn Speech Recognition on for Kestovan.</source>
        <translation>Stuknij Przyznaj, gdy macOS zapyta. Jeśli wcześniej odmówiono, otwórz Ustawienia systemowe i włącz rozpoznawanie mowy dla Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Speech Recognition</source>
        <translation>Ustawienia systemowe → Prywatność i ochrona → Rozpoznawanie mowy</translation>
    </message>
    <message>
        <source>1. Click Connect next to an app: your browser opens its sign-in.</source>
        <translation>1. Kliknij Połącz obok aplikacji: przeglądarka otworzy jej logowanie.</translation>
    </message>
    <message>
        <source>2. Pick your account or workspace.</source>
        <translation>2. Wybierz swoje konto lub przestrzeń roboczą.</translation>
    </message>
    <message>
        <source>3. Click Allow, and your browser brings you back here.</source>
        <translation>3. Kliknij Zezwól, a przeglądarka przeniesie Cię tutaj z powrotem.</translation>
    </message>
    <message>
        <source>Kestovan never reads your message history, and your sign-in stays safely on your Mac. At work, an admin may need to approve Kestovan first.</source>
        <translation>Kestovan nigdy nie czyta historii Twoich wiadomości, a Twoje logowanie pozostaje bezpiecznie na Macu. W pracy administrator może najpierw musieć zatwierdzić Kestovan.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>Co zyskujesz</translation>
    </message>
    <message>
        <source>Connect the apps you use so Kestovan can reply, react and mark messages as read, even for older notifications. Everything is sent as you, straight from your Mac.</source>
        <translation>Połącz aplikacje, których używasz, aby Kestovan mógł odpowiadać, reagować i oznaczać wiadomości jako przeczytane, także przy starszych powiadomieniach. Wszystko jest wysyłane w Twoim imieniu, prosto z Twojego Maca.</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Jak to działa</translation>
    </message>
    <message>
        <source>Add or remove accounts later in Kestovan Settings → Apps</source>
        <translation>Dodawaj i usuwaj konta później w Ustawieniach Kestovan → Aplikacje</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Why the widgets need this</source>
        <translation>Dlaczego widżety tego potrzebują</translation>
    </message>
    <message>
        <source>Shows your next events in the Calendar widget. Upcoming event alerts use the same access.</source>
        <translation>Pokazuje Twoje najbliższe wydarzenia w widżecie Kalendarz. Alerty o nadchodzących wydarzeniach korzystają z tego samego dostępu.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow Full Access when macOS asks. If you denied it earlier, open System Settings and turn Calendars on for Kestovan.</source>
        <translation>Kliknij Przyznaj i wybierz Zezwól na pełny dostęp, gdy macOS zapyta. Jeśli wcześniej odmówiono, otwórz Ustawienia systemowe i włącz Kalendarze dla Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Calendars</source>
        <translation>Ustawienia systemowe → Prywatność i ochrona → Kalendarze</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Lists your Bluetooth devices with their battery levels in the Bluetooth and Batteries widgets, and lets you connect or disconnect them with a click.</source>
        <translation>Wyświetla Twoje urządzenia Bluetooth z poziomem baterii w widżetach Bluetooth i Baterie oraz pozwala łączyć je i rozłączać jednym kliknięciem.</translation>
    </message>
    <message>
        <source>Click Grant and choose Allow when macOS asks. If you denied it earlier, open System Settings and turn Bluetooth on for Kestovan.</source>
        <translation>Kliknij Przyznaj i wybierz Zezwól, gdy macOS zapyta. Jeśli wcześniej odmówiono, otwórz Ustawienia systemowe i włącz Bluetooth dla Kestovan.</translation>
    </message>
    <message>
        <source>System Settings → Privacy &amp; Security → Bluetooth</source>
        <translation>Ustawienia systemowe → Prywatność i ochrona → Bluetooth</translation>
    </message>
    <message>
        <source>WIDGETS</source>
        <translation>WIDŻETY</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>UPRAWNIENIA</translation>
    </message>
    <message>
        <source>Necessary</source>
        <translation>Niezbędne</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Zalecane</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>Apple’s gesture is off</source>
        <translation>Gest Apple jest wyłączony</translation>
    </message>
    <message>
        <source>Apple’s gesture is on</source>
        <translation>Gest Apple jest włączony</translation>
    </message>
    <message>
        <source>Limited to chosen apps. Choose Override System Protections instead.</source>
        <translation>Ograniczone do wybranych aplikacji. Zamiast tego wybierz Obejdź ochronę systemu.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Połączono: %1</translation>
    </message>
    <message>
        <source>An app signed Kestovan out. Connect it again below.</source>
        <translation>Aplikacja wylogowała Kestovan. Połącz ją ponownie poniżej.</translation>
    </message>
    <message>
        <source>Optional · No apps connected</source>
        <translation>Opcjonalne · Brak połączonych aplikacji</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Przyznano</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Odmówiono dostępu</translation>
    </message>
    <message>
        <source>Not enabled yet</source>
        <translation>Jeszcze niewłączone</translation>
    </message>
    <message>
        <source>Open Trackpad Settings</source>
        <translation>Otwórz ustawienia gładzika</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>Przyznaj</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
    <message>
        <source>macOS saved a limited permission. Click the button: the guide shows how to remove it and add Kestovan again.</source>
        <translation>macOS zapisał ograniczone uprawnienie. Kliknij przycisk: przewodnik pokaże, jak je usunąć i dodać Kestovan ponownie.</translation>
    </message>
    <message>
        <source>Let Kestovan read your notifications</source>
        <translation>Pozwól Kestovan czytać Twoje powiadomienia</translation>
    </message>
    <message>
        <source>Let Kestovan handle your notifications</source>
        <translation>Pozwól Kestovan obsługiwać Twoje powiadomienia</translation>
    </message>
    <message>
        <source>Turn on Accessibility for Kestovan</source>
        <translation>Włącz dostępność dla Kestovan</translation>
    </message>
    <message>
        <source>Click + below the list, then drag Kestovan from below into the window that opens.</source>
        <translation>Kliknij + pod listą, a następnie przeciągnij Kestovan z dołu do okna, które się otworzy.</translation>
    </message>
    <message>
        <source>In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.</source>
        <translation>W czerwonym arkuszu kliknij **OK** przy każdym elemencie, a następnie potwierdź Touch ID lub hasłem.</translation>
    </message>
    <message>
        <source>If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.</source>
        <translation>Jeśli macOS zaproponuje zamknięcie i ponowne otwarcie Kestovan, każdy wybór jest dobry: Kestovan od razu korzysta z uprawnienia.</translation>
    </message>
    <message>
        <source>Turn on the switch next to Kestovan.</source>
        <translation>Włącz przełącznik obok Kestovan.</translation>
    </message>
    <message>
        <source>Click **Full Disk Access** in the list on the right.</source>
        <translation>Kliknij **Pełny dostęp do dysku** na liście po prawej.</translation>
    </message>
    <message>
        <source>Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan.</source>
        <translation>Kliknij **Pomiń ochronę systemu**. Nie „Wybierz folder”: to za mało dla Kestovan.</translation>
    </message>
    <message>
        <source>Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan.</source>
        <translation>Kliknij **Obejdź ochronę systemu**. Nie „Wybierz aplikacje”: to za mało dla Kestovan.</translation>
    </message>
    <message>
        <source>%1 of %2 set up</source>
        <translation>Skonfigurowano %1 z %2</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Połączono · %1</translation>
    </message>
    <message>
        <source>Signed out. Connect again.</source>
        <translation>Wylogowano. Połącz ponownie.</translation>
    </message>
    <message>
        <source>Full Disk Access, Accessibility and Trackpad Gesture are necessary for Kestovan. You can finish any you skip later from Settings.</source>
        <translation>Pełny dostęp do dysku, Dostępność i gest gładzika są niezbędne dla Kestovan. To, co pominiesz, możesz dokończyć później w Ustawieniach.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for it.</source>
        <translation>Nic się nie otworzyło: ten pulpit nie ma do tego panelu ustawień.</translation>
    </message>
    <message>
        <source>Nothing opened: this desktop has no settings panel for %1.</source>
        <translation>Nic się nie otworzyło: ten pulpit nie ma panelu ustawień dla: %1.</translation>
    </message>
</context>
<context>
    <name>OpenButton</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>OpeningSettingsPage</name>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>Toggle the panel from anywhere. Clicking the menu bar clock opens it too.</source>
        <translation>Pokazuj i ukrywaj panel z dowolnego miejsca. Kliknięcie zegara na pasku menu też go otwiera.</translation>
    </message>
    <message>
        <source>Screen edge</source>
        <translation>Krawędź ekranu</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Uchwyt przy krawędzi ekranu</translation>
    </message>
    <message>
        <source>Show a small handle on the right edge of the screen. Hover it, then click to open Kestovan. Turn off to hide it.</source>
        <translation>Pokazuj mały uchwyt przy prawej krawędzi ekranu. Najedź na niego i kliknij, aby otworzyć Kestovan. Wyłącz, aby go ukryć.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Położenie uchwytu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Trackpad</source>
        <translation>Gładzik</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Przesunięcie na gładziku</translation>
    </message>
    <message>
        <source>Swipe left from the right edge of the trackpad with two fingers to open Kestovan. Swipe right to close. Use with the handle, or on its own.</source>
        <translation>Przesuń dwoma palcami w lewo od prawej krawędzi gładzika, aby otworzyć Kestovan. Przesuń w prawo, aby zamknąć. Działa z uchwytem lub samodzielnie.</translation>
    </message>
    <message>
        <source>Swipe left from the right edge with two fingers to open Kestovan</source>
        <translation>Przesuń dwoma palcami w lewo od prawej krawędzi, aby otworzyć Kestovan</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is also on, so its panel briefly appears first. Turn off “Notification Center” in Trackpad › More Gestures.</source>
        <translation>Gest Centrum powiadomień Apple też jest włączony, więc jego panel najpierw na chwilę się pojawia. Wyłącz „Centrum powiadomień” w Gładzik › Więcej gestów.</translation>
    </message>
    <message>
        <source>Apple’s Notification Center gesture is off, so the swipe opens only Kestovan.</source>
        <translation>Gest Centrum powiadomień Apple jest wyłączony, więc przesunięcie otwiera tylko Kestovan.</translation>
    </message>
    <message>
        <source>Open Trackpad Settings…</source>
        <translation>Otwórz ustawienia gładzika…</translation>
    </message>
</context>
<context>
    <name>OutcomeMessage</name>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
    <message>
        <source>Opened %1 so you can continue there.</source>
        <translation>Otwarto %1, aby można było tam kontynuować.</translation>
    </message>
    <message>
        <source>Kestovan needs Override System Protections for this.</source>
        <translation>Kestovan potrzebuje do tego opcji Obejdź ochronę systemu.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access for this.</source>
        <translation>Kestovan potrzebuje do tego dostępu do dostępności.</translation>
    </message>
    <message>
        <source>No Notification Center is reachable on this computer.</source>
        <translation>Na tym komputerze nie jest dostępne żadne Centrum powiadomień.</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
<context>
    <name>PanelRemoval</name>
    <message>
        <source>No Notification Center is reachable on this computer, so the notifications were only hidden here.</source>
        <translation>Na tym komputerze nie jest dostępne żadne Centrum powiadomień, więc powiadomienia zostały tylko ukryte tutaj.</translation>
    </message>
    <message>
        <source>Kestovan needs Accessibility access to remove notifications from Notification Center, so they were only hidden here.</source>
        <translation>Kestovan potrzebuje dostępu do funkcji dostępności, aby usuwać powiadomienia z Centrum powiadomień, więc zostały one tylko ukryte tutaj.</translation>
    </message>
    <message>
        <source>Notification Center&apos;s Clear All button could not be found or pressed, so the notifications were only hidden here.</source>
        <translation>Nie znaleziono lub nie dało się nacisnąć przycisku „Wyczyść wszystko” w Centrum powiadomień, więc powiadomienia zostały tylko ukryte tutaj.</translation>
    </message>
    <message>
        <source>Notification Center did not show some of these notifications to close, so they were only hidden here.</source>
        <translation>Centrum powiadomień nie pokazało niektórych z tych powiadomień do zamknięcia, więc zostały one tylko ukryte tutaj.</translation>
    </message>
</context>
<context>
    <name>PanelTitleRow</name>
    <message>
        <source>Notification Center</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
<context>
    <name>PermissionsOnboardingWindow</name>
    <message>
        <source>Kestovan Setup</source>
        <translation>Konfiguracja Kestovan</translation>
    </message>
</context>
<context>
    <name>PermissionsSettingsPage</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Permissions setup</source>
        <translation>Konfiguracja uprawnień</translation>
    </message>
    <message>
        <source>Review why each permission is needed and turn on the ones you skipped.</source>
        <translation>Zobacz, do czego potrzebne jest każde uprawnienie, i włącz te, które pominięto.</translation>
    </message>
    <message>
        <source>Open Setup…</source>
        <translation>Otwórz konfigurację…</translation>
    </message>
</context>
<context>
    <name>PlaceholderDetail</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 nie jest jeszcze gotowy</translation>
    </message>
</context>
<context>
    <name>PlaceholderWidget</name>
    <message>
        <source>%1 is not built yet</source>
        <translation>%1 nie jest jeszcze gotowy</translation>
    </message>
</context>
<context>
    <name>PlayButton</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
</context>
<context>
    <name>PomodoroColorPicker</name>
    <message>
        <source>Saturation and Brightness</source>
        <translation>Nasycenie i jasność</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
</context>
<context>
    <name>PomodoroCustomTimerEditor</name>
    <message>
        <source>New Timer</source>
        <translation>Nowy minutnik</translation>
    </message>
    <message>
        <source>Edit Timer</source>
        <translation>Edytuj minutnik</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Timer name</source>
        <translation>Nazwa minutnika</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
</context>
<context>
    <name>PomodoroDurationField</name>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
<context>
    <name>PomodoroEngine</name>
    <message>
        <source>Custom Timer</source>
        <translation>Własny minutnik</translation>
    </message>
    <message>
        <source>%1 complete!</source>
        <translation>%1 zakończono!</translation>
    </message>
    <message>
        <source>Ready to focus again?</source>
        <translation>Gotowy, by znów się skupić?</translation>
    </message>
    <message>
        <source>Time for a long break</source>
        <translation>Czas na długą przerwę</translation>
    </message>
    <message>
        <source>Time for a short break</source>
        <translation>Czas na krótką przerwę</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Uruchom %1</translation>
    </message>
    <message>
        <source>On a break</source>
        <translation>Na przerwie</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Trwa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Ready for a break</source>
        <translation>Gotowy na przerwę</translation>
    </message>
    <message>
        <source>Ready to focus</source>
        <translation>Gotowy do skupienia</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 dzisiaj</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions today</source>
        <translation>
            <numerusform>%n sesja dzisiaj</numerusform>
            <numerusform>%n sesje dzisiaj</numerusform>
            <numerusform>%n sesji dzisiaj</numerusform>
        </translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1m %2s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
</context>
<context>
    <name>PomodoroFocusTargetList</name>
    <message>
        <source>Focus Target</source>
        <translation>Cel skupienia</translation>
    </message>
    <message>
        <source>Attach this timer to today’s schedule.</source>
        <translation>Powiąż ten minutnik z dzisiejszym planem.</translation>
    </message>
    <message>
        <source>Show today’s events to pick what you’re working on.</source>
        <translation>Pokaż dzisiejsze wydarzenia, aby wybrać, nad czym pracujesz.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your calendar.</source>
        <translation>Kestovan nie widzi Twojego kalendarza.</translation>
    </message>
    <message>
        <source>No more events today.</source>
        <translation>Dziś nie ma więcej wydarzeń.</translation>
    </message>
    <message>
        <source>Show Events</source>
        <translation>Pokaż wydarzenia</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Odznacz</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
</context>
<context>
    <name>PomodoroListSettingsView</name>
    <message>
        <source>Timer List</source>
        <translation>Lista minutników</translation>
    </message>
    <message>
        <source>Reorder or hide timers</source>
        <translation>Zmień kolejność lub ukryj minutniki</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Show timer</source>
        <translation>Pokaż minutnik</translation>
    </message>
    <message>
        <source>Hide timer</source>
        <translation>Ukryj minutnik</translation>
    </message>
</context>
<context>
    <name>PomodoroPageHeader</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelState</name>
    <message>
        <source>%1m · custom</source>
        <translation>%1 min · własny</translation>
    </message>
</context>
<context>
    <name>PomodoroPanelView</name>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Add Custom Timer</source>
        <translation>Dodaj własny minutnik</translation>
    </message>
    <message>
        <source>Timer List Settings</source>
        <translation>Ustawienia listy minutników</translation>
    </message>
    <message>
        <source>Drag the ring to set the time</source>
        <translation>Przeciągnij pierścień, aby ustawić czas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtórz</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>No focus target</source>
        <translation>Brak celu skupienia</translation>
    </message>
    <message>
        <source>Pick one of today’s events below</source>
        <translation>Wybierz poniżej jedno z dzisiejszych wydarzeń</translation>
    </message>
</context>
<context>
    <name>PomodoroRingState</name>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>PomodoroSession</name>
    <message>
        <source>Work</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Krótka przerwa</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>Długa przerwa</translation>
    </message>
    <message>
        <source>Quick Timer</source>
        <translation>Szybki minutnik</translation>
    </message>
</context>
<context>
    <name>PomodoroTimerList</name>
    <message>
        <source>Timers</source>
        <translation>Minutniki</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Edytuj…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>PomodoroWidget</name>
    <message>
        <source>Show Pomodoro</source>
        <translation>Pokaż Pomodoro</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Previous Timer</source>
        <translation>Poprzedni minutnik</translation>
    </message>
    <message>
        <source>Next Timer</source>
        <translation>Następny minutnik</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtórz</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>PreferencesFileStatus</name>
    <message>
        <source>the preferences file is read-only</source>
        <translation>plik preferencji jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>odmowa dostępu</translation>
    </message>
    <message>
        <source>the preferences file can&apos;t be read and is left as it is</source>
        <translation>nie można odczytać pliku preferencji, więc pozostaje bez zmian</translation>
    </message>
    <message>
        <source>Your settings couldn&apos;t be read, so Kestovan started with its defaults. The unreadable file was kept as %1.</source>
        <translation>Nie udało się odczytać ustawień, więc Kestovan uruchomił się z domyślnymi. Nieczytelny plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1.</source>
        <translation>Nie można zapisać ustawień: %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Microphone access is required to record voice messages.</source>
        <translation>Do nagrywania wiadomości głosowych potrzebny jest dostęp do mikrofonu.</translation>
    </message>
</context>
<context>
    <name>QuickToggles</name>
    <message>
        <source>Dark Mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message>
        <source>Switches your Mac between Light and Dark Mode.</source>
        <translation>Przełącza Maca między trybem jasnym a ciemnym.</translation>
    </message>
    <message>
        <source>True Tone</source>
        <translation>True Tone</translation>
    </message>
    <message>
        <source>Adapts the colors of your display to the light around you. Only on Macs with True Tone.</source>
        <translation>Dostosowuje kolory ekranu do otaczającego światła. Tylko na Macach z True Tone.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Nie usypiaj</translation>
    </message>
    <message>
        <source>Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits.</source>
        <translation>Nie pozwala Macowi i jego ekranowi zasnąć, dopóki jest włączone. Wyłącza się po zamknięciu Kestovan.</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>Ukryj biurko</translation>
    </message>
    <message>
        <source>Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly.</source>
        <translation>Ukrywa pliki i foldery na biurku, na czas udostępniania ekranu lub do czystego zrzutu ekranu. Finder na chwilę się uruchomi ponownie.</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Ukryte pliki</translation>
    </message>
    <message>
        <source>Shows hidden files and folders in Finder. Finder restarts briefly.</source>
        <translation>Pokazuje ukryte pliki i foldery w Finderze. Finder na chwilę się uruchomi ponownie.</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Wygaszacz ekranu</translation>
    </message>
    <message>
        <source>Starts your screen saver right away.</source>
        <translation>Od razu uruchamia wygaszacz ekranu.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Zablokuj ekran</translation>
    </message>
    <message>
        <source>Locks your Mac right away. You need your password or Touch ID to get back in.</source>
        <translation>Od razu blokuje Maca. Aby wrócić, potrzebujesz hasła lub Touch ID.</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Opróżnij kosz</translation>
    </message>
    <message>
        <source>Deletes everything in the Trash for good. Click twice to confirm.</source>
        <translation>Usuwa wszystko z kosza na zawsze. Kliknij dwa razy, aby potwierdzić.</translation>
    </message>
    <message>
        <source>Click Again</source>
        <translation>Kliknij ponownie</translation>
    </message>
    <message>
        <source>Not available on this desktop</source>
        <translation>Niedostępne na tym pulpicie</translation>
    </message>
</context>
<context>
    <name>QuickTogglesExplanationRow</name>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
</context>
<context>
    <name>QuickTogglesInfoButton</name>
    <message>
        <source>What the Quick Toggles do</source>
        <translation>Co robią szybkie przełączniki</translation>
    </message>
</context>
<context>
    <name>QuickTogglesPanelView</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Szybkie przełączniki</translation>
    </message>
    <message>
        <source>Some switches ask for your permission the first time you use them.</source>
        <translation>Niektóre przełączniki proszą o zgodę przy pierwszym użyciu.</translation>
    </message>
</context>
<context>
    <name>QuickTogglesWidget</name>
    <message>
        <source>Quick Toggles</source>
        <translation>Szybkie przełączniki</translation>
    </message>
</context>
<context>
    <name>ReactionPill</name>
    <message>
        <source>Reacted with </source>
        <translation>Reakcja: </translation>
    </message>
</context>
<context>
    <name>RelativeTimeLabel</name>
    <message>
        <source>now</source>
        <translation>teraz</translation>
    </message>
</context>
<context>
    <name>ReminderActionsRow</name>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Couldn&apos;t change the reminder.</source>
        <translation>Nie udało się zmienić przypomnienia.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Własne…</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Za 15 minut</translation>
    </message>
    <message>
        <source>In 1 hour</source>
        <translation>Za 1 godzinę</translation>
    </message>
    <message>
        <source>This evening</source>
        <translation>Dziś wieczorem</translation>
    </message>
    <message>
        <source>Tomorrow morning</source>
        <translation>Jutro rano</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>W przyszłym tygodniu</translation>
    </message>
    <message>
        <source>Snoozed until %1</source>
        <translation>Odłożono do %1</translation>
    </message>
</context>
<context>
    <name>ReminderDateText</name>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
</context>
<context>
    <name>ReminderDetailsView</name>
    <message>
        <source>Low priority</source>
        <translation>Niski priorytet</translation>
    </message>
    <message>
        <source>Medium priority</source>
        <translation>Średni priorytet</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Wysoki priorytet</translation>
    </message>
</context>
<context>
    <name>ReminderNotesBlock</name>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
</context>
<context>
    <name>ReminderRow</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
</context>
<context>
    <name>RemovalOutcomeLine</name>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
</context>
<context>
    <name>ReplyComposerModel</name>
    <message>
        <source>Dictate in %1</source>
        <translation>Dyktuj w języku: %1</translation>
    </message>
    <message>
        <source>%1 is not available</source>
        <translation>%1 jest niedostępny</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Wiadomość głosowa</translation>
    </message>
</context>
<context>
    <name>ReplyComposerView</name>
    <message>
        <source>Reply…</source>
        <translation>Odpowiedz…</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Wiadomość głosowa</translation>
    </message>
    <message>
        <source>Re-record</source>
        <translation>Nagraj ponownie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add a message (optional)</source>
        <translation>Dodaj wiadomość (opcjonalnie)</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
</context>
<context>
    <name>ReplyEmojiButton</name>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
</context>
<context>
    <name>ScreenTime</name>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>Przeglądanie</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Społecznościowe</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Programowanie</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Kreatywność</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Rozrywka</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktywność</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message numerus="yes">
        <source>%n switches</source>
        <translation>
            <numerusform>%n przełączenie</numerusform>
            <numerusform>%n przełączenia</numerusform>
            <numerusform>%n przełączeń</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <translation>&lt;1 min</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>ScreenTimeDonut</name>
    <message>
        <source>Screen time today: </source>
        <translation>Czas przed ekranem dzisiaj: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
</context>
<context>
    <name>ScreenTimePanelView</name>
    <message>
        <source>Screen Time</source>
        <translation>Czas przed ekranem</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Dziś jeszcze bez użycia</translation>
    </message>
    <message>
        <source>Your apps will appear here as you use them.</source>
        <translation>Twoje aplikacje pojawią się tutaj, gdy zaczniesz ich używać.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>By category</source>
        <translation>Według kategorii</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Zostaje na Twoim Macu.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeWidget</name>
    <message>
        <source>Screen Time</source>
        <translation>Czas przed ekranem</translation>
    </message>
    <message>
        <source>No usage yet today</source>
        <translation>Dziś jeszcze bez użycia</translation>
    </message>
</context>
<context>
    <name>Scrubber</name>
    <message>
        <source>Playback position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General Feedback</source>
        <translation>Ogólna opinia</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Prośba o funkcję</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Zgłoszenie błędu</translation>
    </message>
    <message>
        <source>What should Kestovan do next, and how would you use it?</source>
        <translation>Co Kestovan powinien robić dalej i jak byś tego używał?</translation>
    </message>
    <message>
        <source>What did you do, what did you expect, and what happened instead?</source>
        <translation>Co zrobiłeś, czego oczekiwałeś i co się stało zamiast tego?</translation>
    </message>
    <message>
        <source>What do you like? What could be better?</source>
        <translation>Co Ci się podoba? Co mogłoby być lepsze?</translation>
    </message>
    <message>
        <source>Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.</source>
        <translation>Pomaga nam odtworzyć błędy: %1. Nic więcej o Tobie ani Twoich powiadomieniach nie jest wysyłane.</translation>
    </message>
    <message>
        <source>Choose a picture for your profile</source>
        <translation>Wybierz zdjęcie do profilu</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.tif *.tiff *.heic)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Your profile and where Kestovan lives on your Mac.</source>
        <translation>Twój profil i miejsce Kestovan na Twoim Macu.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Choose how the notification panel looks.</source>
        <translation>Wybierz wygląd panelu powiadomień.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>How notifications are grouped, filtered and threaded.</source>
        <translation>Jak powiadomienia są grupowane, filtrowane i układane w wątki.</translation>
    </message>
    <message>
        <source>Opening Kestovan</source>
        <translation>Otwieranie Kestovan</translation>
    </message>
    <message>
        <source>The ways to bring up the panel.</source>
        <translation>Sposoby wywołania panelu.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widżety</translation>
    </message>
    <message>
        <source>A panel of widgets on the left edge of your screen, with its own layout.</source>
        <translation>Panel widżetów przy lewej krawędzi ekranu, z własnym układem.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Connect apps so Kestovan can reply and act on them directly.</source>
        <translation>Połącz aplikacje, aby Kestovan mógł odpowiadać i działać w nich bezpośrednio.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>What Kestovan can access. Everything stays on your Mac.</source>
        <translation>Do czego Kestovan ma dostęp. Wszystko zostaje na Twoim Macu.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>Report a bug, suggest a feature or join the community.</source>
        <translation>Zgłoś błąd, zaproponuj funkcję lub dołącz do społeczności.</translation>
    </message>
    <message>
        <source>About &amp; Updates</source>
        <translation>Informacje i uaktualnienia</translation>
    </message>
    <message>
        <source>Your version of Kestovan, software updates and helpful links.</source>
        <translation>Twoja wersja Kestovan, uaktualnienia oprogramowania i przydatne linki.</translation>
    </message>
    <message>
        <source>When the event starts</source>
        <translation>Gdy wydarzenie się zaczyna</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minutę wcześniej</numerusform>
            <numerusform>%n minuty wcześniej</numerusform>
            <numerusform>%n minut wcześniej</numerusform>
        </translation>
    </message>
    <message>
        <source>Filter apps shown: %1</source>
        <translation>Aplikacje w filtrze: %1</translation>
    </message>
    <message>
        <source>Connected · %1</source>
        <translation>Połączono · %1</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <translation>Wersja %1 (kompilacja %2)</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Jeszcze nie sprawdzono</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>przed chwilą</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minutę temu</numerusform>
            <numerusform>%n minuty temu</numerusform>
            <numerusform>%n minut temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n godzinę temu</numerusform>
            <numerusform>%n godziny temu</numerusform>
            <numerusform>%n godzin temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Ostatnio sprawdzono: %1</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Community Discord</source>
        <translation>Discord społeczności</translation>
    </message>
    <message>
        <source>Chat with the team and test beta builds.</source>
        <translation>Rozmawiaj z zespołem i testuj wersje beta.</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Pomoc przez e-mail</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message>
        <source>Kestovan Settings</source>
        <translation>Ustawienia Kestovan</translation>
    </message>
    <message>
        <source>This computer has no multitouch trackpad support, so the swipe stays off.</source>
        <translation>Ten komputer nie obsługuje gładzika wielodotykowego, więc przesunięcie pozostaje wyłączone.</translation>
    </message>
</context>
<context>
    <name>SettingsKit</name>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Restore this setting’s default value</source>
        <translation>Przywróć domyślną wartość tego ustawienia</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>USTAWIENIA</translation>
    </message>
    <message>
        <source>Permissions Setup</source>
        <translation>Konfiguracja uprawnień</translation>
    </message>
    <message>
        <source>Review or grant what Kestovan can access.</source>
        <translation>Sprawdź lub przyznaj, do czego Kestovan ma dostęp.</translation>
    </message>
    <message>
        <source>Reset this tab</source>
        <translation>Resetuj tę kartę</translation>
    </message>
    <message>
        <source>Restore every setting on this page to its default.</source>
        <translation>Przywróć wszystkie ustawienia tej strony do wartości domyślnych.</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Asked when needed</source>
        <translation>Pytanie w razie potrzeby</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add a quick reaction</source>
        <translation>Dodaj szybką reakcję</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Pełny dostęp do dysku</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Trackpad Gesture</source>
        <translation>Gest gładzika</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatyzacja</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Rozpoznawanie mowy</translation>
    </message>
</context>
<context>
    <name>SlackConnector</name>
    <message>
        <source>Reply, react and mark messages as read, even after they leave Notification Center.</source>
        <translation>Odpowiadaj, reaguj i oznaczaj wiadomości jako przeczytane, nawet gdy zniknęły z Centrum powiadomień.</translation>
    </message>
    <message>
        <source>Connect a workspace</source>
        <translation>Połącz przestrzeń roboczą</translation>
    </message>
    <message>
        <source>Add another workspace</source>
        <translation>Dodaj kolejną przestrzeń roboczą</translation>
    </message>
    <message>
        <source>Kestovan couldn’t save the Slack sign-in to your Keychain (%1).</source>
        <translation>Kestovan nie mógł zapisać logowania do Slacka w pęku kluczy (%1).</translation>
    </message>
    <message>
        <source>Connecting to Slack didn’t work. Try again.</source>
        <translation>Połączenie ze Slackiem nie powiodło się. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Slack couldn’t be reached. Check your connection and try again.</source>
        <translation>Nie można połączyć się ze Slackiem. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Slack refused the connection (%1).</source>
        <translation>Slack odrzucił połączenie (%1).</translation>
    </message>
    <message>
        <source>Slack access wasn’t allowed.</source>
        <translation>Nie zezwolono na dostęp do Slacka.</translation>
    </message>
</context>
<context>
    <name>SnoozeDatePickerView</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
</context>
<context>
    <name>SoundAppPickerView</name>
    <message>
        <source>Add apps</source>
        <translation>Dodaj aplikacje</translation>
    </message>
    <message>
        <source>Pick the apps whose notifications get a sound of their own. Each starts with the All apps sound; choose another one in its row.</source>
        <translation>Wybierz aplikacje, których powiadomienia mają własny dźwięk. Każda zaczyna od dźwięku Wszystkich aplikacji; wybierz inny w jej wierszu.</translation>
    </message>
    <message>
        <source>Search apps…</source>
        <translation>Szukaj aplikacji…</translation>
    </message>
    <message>
        <source>Loading apps…</source>
        <translation>Wczytywanie aplikacji…</translation>
    </message>
    <message>
        <source>Recent notifications</source>
        <translation>Ostatnie powiadomienia</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Wszystkie aplikacje</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>Zaznaczono: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>SpeechRecognitionService</name>
    <message>
        <source>Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Rozpoznawanie mowy jest wyłączone dla Kestovan. Włącz je w Ustawieniach systemowych → Prywatność i ochrona → Rozpoznawanie mowy.</translation>
    </message>
    <message>
        <source>Microphone is off for Kestovan. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Mikrofon jest wyłączony dla Kestovan. Włącz go w Ustawieniach systemowych → Prywatność i ochrona → Mikrofon.</translation>
    </message>
    <message>
        <source>Speech Recognition is required to dictate. Enable it in System Settings → Privacy &amp; Security → Speech Recognition.</source>
        <translation>Do dyktowania potrzebne jest rozpoznawanie mowy. Włącz je w Ustawieniach systemowych → Prywatność i ochrona → Rozpoznawanie mowy.</translation>
    </message>
    <message>
        <source>Microphone access is required to dictate. Enable it in System Settings → Privacy &amp; Security → Microphone.</source>
        <translation>Do dyktowania potrzebny jest dostęp do mikrofonu. Włącz go w Ustawieniach systemowych → Prywatność i ochrona → Mikrofon.</translation>
    </message>
    <message>
        <source>Speech recognition isn&apos;t available for %1. Enable Dictation for this language in System Settings.</source>
        <translation>Rozpoznawanie mowy nie jest dostępne dla języka: %1. Włącz dyktowanie dla tego języka w Ustawieniach systemowych.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Nie znaleziono mikrofonu.</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Show Notifications</source>
        <translation>Pokaż powiadomienia</translation>
    </message>
    <message>
        <source>Show Widgets</source>
        <translation>Pokaż widżety</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Permissions Setup…</source>
        <translation>Konfiguracja uprawnień…</translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation>Wyślij opinię…</translation>
    </message>
    <message>
        <source>About Kestovan</source>
        <translation>Kestovan – informacje</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź uaktualnienia…</translation>
    </message>
    <message>
        <source>Quit Kestovan</source>
        <translation>Zakończ Kestovan</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>%1 byte</source>
        <translation>%1 bajt</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>Obciążenie %1</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>Wolne: %1</translation>
    </message>
    <message>
        <source>Memory pressure</source>
        <translation>Nacisk na pamięć</translation>
    </message>
    <message>
        <source>Memory pressure normal</source>
        <translation>Nacisk na pamięć normalny</translation>
    </message>
    <message>
        <source>Memory pressure high</source>
        <translation>Nacisk na pamięć wysoki</translation>
    </message>
    <message>
        <source>Memory pressure critical</source>
        <translation>Nacisk na pamięć krytyczny</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Health %1%</source>
        <translation>Kondycja %1%</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles</source>
        <translation>
            <numerusform>%n cykl</numerusform>
            <numerusform>%n cykle</numerusform>
            <numerusform>%n cykli</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 user · %2 system</source>
        <translation>%1 użytkownik · %2 system</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>z %1</translation>
    </message>
    <message>
        <source>Apps %1 · wired %2</source>
        <translation>Aplikacje %1 · trwała %2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>%1 compressed</source>
        <translation>Skompresowana: %1</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Pamięć masowa</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Aktywność dysku</translation>
    </message>
    <message>
        <source>%1 write</source>
        <translation>Zapis: %1</translation>
    </message>
    <message>
        <source>Read / write</source>
        <translation>Odczyt / zapis</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>On battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Ciepły</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Gorący</translation>
    </message>
    <message>
        <source>Very hot</source>
        <translation>Bardzo gorący</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Czip</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Rdzenie</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Czas działania</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
    </message>
</context>
<context>
    <name>SystemPanelView</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Load per core</source>
        <translation>Obciążenie na rdzeń</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Using the most CPU</source>
        <translation>Największe użycie CPU</translation>
    </message>
    <message>
        <source>Stays on your Mac.</source>
        <translation>Zostaje na Twoim Macu.</translation>
    </message>
</context>
<context>
    <name>SystemWidget</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>ThreadBubble</name>
    <message>
        <source>Sticker or image</source>
        <translation>Naklejka lub obrazek</translation>
    </message>
    <message>
        <source>Shows the image larger</source>
        <translation>Pokazuje większy obrazek</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>ThreadVideoAttachment</name>
    <message>
        <source>Play video</source>
        <translation>Odtwórz wideo</translation>
    </message>
</context>
<context>
    <name>UserAvatarView</name>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
</context>
<context>
    <name>VideoFileMenu</name>
    <message>
        <source>Open Video</source>
        <translation>Otwórz wideo</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Pokaż w Finderze</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackOverlay</name>
    <message>
        <source>Back to conversation</source>
        <translation>Wróć do rozmowy</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Otwórz wideo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Odtwórz wideo</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
</context>
<context>
    <name>VoiceMessageBubble</name>
    <message>
        <source>Voice message</source>
        <translation>Wiadomość głosowa</translation>
    </message>
    <message>
        <source>Voice message can’t be played</source>
        <translation>Nie można odtworzyć wiadomości głosowej</translation>
    </message>
    <message>
        <source>Can’t be played</source>
        <translation>Nie można odtworzyć</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Clear</source>
        <translation>Bezchmurnie</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Częściowe zachmurzenie</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Pochmurno</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Mgła</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Mżawka</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Thunderstorm</source>
        <translation>Burza</translation>
    </message>
    <message>
        <source>Allow location access to see your local weather.</source>
        <translation>Zezwól na dostęp do lokalizacji, aby widzieć lokalną pogodę.</translation>
    </message>
    <message>
        <source>Kestovan can’t see your location.</source>
        <translation>Kestovan nie widzi Twojej lokalizacji.</translation>
    </message>
    <message>
        <source>Your location is unavailable.</source>
        <translation>Twoja lokalizacja jest niedostępna.</translation>
    </message>
    <message>
        <source>City not found.</source>
        <translation>Nie znaleziono miasta.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Brak połączenia z internetem.</translation>
    </message>
    <message>
        <source>Weather couldn’t be loaded.</source>
        <translation>Nie udało się wczytać pogody.</translation>
    </message>
    <message>
        <source>Wind makes it feel colder.</source>
        <translation>Przez wiatr odczuwa się chłodniej.</translation>
    </message>
    <message>
        <source>Humidity makes it feel warmer.</source>
        <translation>Przez wilgotność odczuwa się cieplej.</translation>
    </message>
    <message>
        <source>Similar to the actual temperature.</source>
        <translation>Podobna do rzeczywistej temperatury.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Umiarkowany</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Bardzo wysoki</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Ekstremalny</translation>
    </message>
    <message>
        <source>From the north</source>
        <translation>Z północy</translation>
    </message>
    <message>
        <source>From the northeast</source>
        <translation>Z północnego wschodu</translation>
    </message>
    <message>
        <source>From the east</source>
        <translation>Ze wschodu</translation>
    </message>
    <message>
        <source>From the southeast</source>
        <translation>Z południowego wschodu</translation>
    </message>
    <message>
        <source>From the south</source>
        <translation>Z południa</translation>
    </message>
    <message>
        <source>From the southwest</source>
        <translation>Z południowego zachodu</translation>
    </message>
    <message>
        <source>From the west</source>
        <translation>Z zachodu</translation>
    </message>
    <message>
        <source>From the northwest</source>
        <translation>Z północnego zachodu</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Otwórz Ustawienia systemowe…</translation>
    </message>
    <message>
        <source>H: %1  L: %2</source>
        <translation>Maks.: %1  Min.: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Feels Like</source>
        <translation>Odczuwalna</translation>
    </message>
    <message>
        <source>UV Index</source>
        <translation>Indeks UV</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wiatr</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Sun does not set</source>
        <translation>Słońce nie zachodzi</translation>
    </message>
    <message>
        <source>Sun does not rise</source>
        <translation>Słońce nie wschodzi</translation>
    </message>
    <message>
        <source>No city named “%1” was found. Check the spelling or try a larger city nearby.</source>
        <translation>Nie znaleziono miasta o nazwie „%1”. Sprawdź pisownię lub spróbuj większego miasta w pobliżu.</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Wybierz miasto…</translation>
    </message>
</context>
<context>
    <name>WeatherLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Current Location</source>
        <translation>Bieżąca lokalizacja</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>Użyj bieżącej lokalizacji</translation>
    </message>
    <message>
        <source>Choose City…</source>
        <translation>Wybierz miasto…</translation>
    </message>
    <message>
        <source>City, e.g. Lisbon</source>
        <translation>Miasto, np. Lizbona</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Miasto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
</context>
<context>
    <name>WeatherPanelView</name>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh. The weather updates when the panel opens if it is 10 minutes old.</source>
        <translation>Odśwież. Pogoda odświeża się przy otwarciu panelu, jeśli ma 10 minut.</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Prognoza godzinowa</translation>
    </message>
    <message>
        <source>Hourly forecast unavailable</source>
        <translation>Prognoza godzinowa niedostępna</translation>
    </message>
    <message>
        <source>7-Day Forecast</source>
        <translation>Prognoza na 7 dni</translation>
    </message>
    <message>
        <source>Daily forecast unavailable</source>
        <translation>Prognoza dzienna niedostępna</translation>
    </message>
    <message>
        <source>Weather data by %1</source>
        <translation>Dane pogodowe: %1</translation>
    </message>
</context>
<context>
    <name>WeatherProblemView</name>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Choose a City</source>
        <translation>Wybierz miasto</translation>
    </message>
</context>
<context>
    <name>WeatherWidget</name>
    <message>
        <source>Show Weather</source>
        <translation>Pokaż Pogodę</translation>
    </message>
</context>
<context>
    <name>WidgetGallery</name>
    <message>
        <source>Add Widgets</source>
        <translation>Dodaj widżety</translation>
    </message>
    <message>
        <source>All widgets are in the panel.</source>
        <translation>Wszystkie widżety są w panelu.</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>Batteries</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Battery levels of your Mac and connected devices.</source>
        <translation>Poziom baterii Maca i połączonych urządzeń.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Connect and disconnect your Bluetooth devices.</source>
        <translation>Łącz i rozłączaj urządzenia Bluetooth.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Today’s date, your next events and the reminders due today.</source>
        <translation>Dzisiejsza data, najbliższe wydarzenia i przypomnienia na dziś.</translation>
    </message>
    <message>
        <source>World Clock</source>
        <translation>Zegar światowy</translation>
    </message>
    <message>
        <source>The time in up to four cities.</source>
        <translation>Godzina w maksymalnie czterech miastach.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>CPU load, memory and free disk space.</source>
        <translation>Obciążenie CPU, pamięć i wolne miejsce na dysku.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Quick notes that are always one swipe away.</source>
        <translation>Szybkie notatki, zawsze o jedno przesunięcie.</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Czas przed ekranem</translation>
    </message>
    <message>
        <source>How long you’ve used each app today. Stays on your Mac.</source>
        <translation>Jak długo dziś używano każdej aplikacji. Zostaje na Twoim Macu.</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>What’s playing in any app, with playback controls.</source>
        <translation>Co gra w dowolnej aplikacji, z przyciskami odtwarzania.</translation>
    </message>
    <message>
        <source>Day Progress</source>
        <translation>Postęp dnia</translation>
    </message>
    <message>
        <source>How much of your working day is left, with a live countdown.</source>
        <translation>Ile zostało z dnia pracy, z odliczaniem na żywo.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Current conditions with the hourly and 7-day forecast.</source>
        <translation>Bieżące warunki z prognozą godzinową i 7-dniową.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>A focus timer with short and long breaks, tied to today’s events.</source>
        <translation>Minutnik skupienia z krótkimi i długimi przerwami, powiązany z dzisiejszymi wydarzeniami.</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Szybkie przełączniki</translation>
    </message>
    <message>
        <source>Dark Mode, Keep Awake, Lock Screen and more, one click away.</source>
        <translation>Tryb ciemny, Nie usypiaj, Zablokuj ekran i więcej, o jedno kliknięcie.</translation>
    </message>
</context>
<context>
    <name>WidgetViews</name>
    <message>
        <source>Lyrics</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Audio Output</source>
        <translation>Wyjście audio</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelLayoutChooser</name>
    <message>
        <source>Floating</source>
        <translation>Pływający</translation>
    </message>
    <message>
        <source>Each widget as its own card on the desktop</source>
        <translation>Każdy widżet jako osobna karta na biurku</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Cards on a blurred background shaped around them</source>
        <translation>Karty na rozmytym tle dopasowanym do nich</translation>
    </message>
</context>
<context>
    <name>WidgetsPanelSettingsPage</name>
    <message>
        <source>Granted</source>
        <translation>Przyznano</translation>
    </message>
    <message>
        <source>Open System Settings…</source>
        <translation>Otwórz Ustawienia systemowe…</translation>
    </message>
    <message>
        <source>Allow Access</source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message>
        <source>Widgets Panel</source>
        <translation>Panel widżetów</translation>
    </message>
    <message>
        <source>Widgets on the left edge</source>
        <translation>Widżety przy lewej krawędzi</translation>
    </message>
    <message>
        <source>Calendar, weather, batteries, Bluetooth, world clocks, system stats, Screen Time and a quick note, one swipe away. Notifications stay on the right.</source>
        <translation>Kalendarz, pogoda, baterie, Bluetooth, zegary światowe, statystyki systemu, Czas przed ekranem i szybka notatka, o jedno przesunięcie. Powiadomienia zostają po prawej.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widżety</translation>
    </message>
    <message>
        <source>Add, remove and reorder the widgets in the panel.</source>
        <translation>Dodawaj, usuwaj i zmieniaj kolejność widżetów w panelu.</translation>
    </message>
    <message>
        <source>Edit Widgets…</source>
        <translation>Edytuj widżety…</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Layout preset</source>
        <translation>Gotowy układ</translation>
    </message>
    <message>
        <source>Floating is the default. The notification panel keeps its own layout.</source>
        <translation>Domyślny jest układ pływający. Panel powiadomień ma własny układ.</translation>
    </message>
    <message>
        <source>Opening the Widgets</source>
        <translation>Otwieranie widżetów</translation>
    </message>
    <message>
        <source>Keyboard shortcut</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>Show or hide the widgets from anywhere.</source>
        <translation>Pokazuj i ukrywaj widżety z dowolnego miejsca.</translation>
    </message>
    <message>
        <source>Screen edge handle</source>
        <translation>Uchwyt przy krawędzi ekranu</translation>
    </message>
    <message>
        <source>Show a small handle on the left edge of the screen. Hover it, then click to open the widgets. Turn off to hide it.</source>
        <translation>Pokazuj mały uchwyt przy lewej krawędzi ekranu. Najedź na niego i kliknij, aby otworzyć widżety. Wyłącz, aby go ukryć.</translation>
    </message>
    <message>
        <source>Handle position</source>
        <translation>Położenie uchwytu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Trackpad swipe</source>
        <translation>Przesunięcie na gładziku</translation>
    </message>
    <message>
        <source>Swipe right from the left edge of the trackpad with two fingers. Swipe left to close. Use with the handle, or on its own.</source>
        <translation>Przesuń dwoma palcami w prawo od lewej krawędzi gładzika. Przesuń w lewo, aby zamknąć. Działa z uchwytem lub samodzielnie.</translation>
    </message>
    <message>
        <source>Screen edge hover</source>
        <translation>Wskaźnik przy krawędzi ekranu</translation>
    </message>
    <message>
        <source>Open the widgets when the pointer rests against the left edge of the screen.</source>
        <translation>Otwieraj widżety, gdy wskaźnik zatrzyma się przy lewej krawędzi ekranu.</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Upcoming events in the Calendar widget.</source>
        <translation>Nadchodzące wydarzenia w widżecie Kalendarz.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Devices and their batteries in the Bluetooth and Batteries widgets.</source>
        <translation>Urządzenia i ich baterie w widżetach Bluetooth i Baterie.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Local weather in the Weather widget. Not needed if you choose a city.</source>
        <translation>Lokalna pogoda w widżecie Pogoda. Niepotrzebne, jeśli wybierzesz miasto.</translation>
    </message>
    <message>
        <source>Denied · no settings panel here</source>
        <translation>Odmówiono · brak tu panelu ustawień</translation>
    </message>
</context>
<context>
    <name>WorldClockWidget</name>
    <message>
        <source>City</source>
        <translation>Miasto</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Dodaj zegar</translation>
    </message>
    <message>
        <source>Remove Clock</source>
        <translation>Usuń zegar</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalny</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
</context>
</TS>
