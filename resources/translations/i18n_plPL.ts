<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>To oprogramowanie umożliwia zarządzanie produktami ZeloBeam przez sieć.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>Nie można zapisać instalatora.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>Aby zaktualizować oprogramowanie ZeloDesk, musisz być administratorem tego komputera.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>Firmware jest aktualny.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>Hasło powinno mieć od 3 do 12 liter lub cyfr.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>Nie znaleziono serwera.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>Nieznana przyczyna.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>Brak hasła ustawień.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>Wymagane jest ponowne uruchomienie.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>Tryb hotspotu jest wyłączony, gdy używana jest sieć LAN.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Start.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>Brak dostępu do Internetu.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>Dostępna jest aktualizacja.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>Aktualizacja jest niedostępna.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>Trwa pobieranie.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Pobieranie zakończone.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>Aktualizacja oprogramowania nie powiodła się.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>Instalacja.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>Ponowne uruchomienie.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>Czyszczenie.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>Oprogramowanie jest aktualne.</translation>
    </message>
</context>
<context>
    <name>CustomWindow</name>
    <message>
        <source>ZeloBeam Lantern Suite</source>
        <translation>ZeloBeam Lantern Suite</translation>
    </message>
</context>
<context>
    <name>DM</name>
    <message>
        <source>All Devices</source>
        <translation>Wszystkie urządzenia</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Nieprzypisane urządzenia</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>Lista grup: </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>Wybór wielokrotny</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Edytuj widok</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>Lista grup:</translation>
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
        <source>Hub List: </source>
        <translation>Lista hubów: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

Plik pozostaje bez zmian. Następna zmiana zapisze nową bazę danych urządzeń, a ten plik zostanie odłożony jako:
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>Wykryj urządzenia</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generuj plik konfiguracyjny</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Ukryj/pokaż kolumny</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>Menedżer urządzeń</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>Automatyczne wykrywanie</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generuj plik konfiguracyjny</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nazwa sali</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Ustaw moderatora</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Wersja aplikacji</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Aktualizacja online</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Wersja kompilacji</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>Edycja oprogramowania</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Użytkownicy online</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>Zakończ sesję</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Włącz funkcje Wi-Fi i Bluetooth</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>Tryb WiFi</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfiguruj WiFi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation>IP WiFi</translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation>Routing sieciowy</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>Wi-Fi SSID</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>SSID hotspotu</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>IP hotspotu</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>IP LAN</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Adres MAC WiFi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Adres MAC LAN</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>Nie przechodź w tryb uśpienia</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>Przejdź w tryb uśpienia po czasie bezczynności</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Zawsze włączony</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Filtr światła niebieskiego</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Ekran główny</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>Ochrona ustawień</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>Ustaw...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Blokada ekranu</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Konfiguracja przesyłania ekranu</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>Włącz prezentację</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>Wyłącz prezentację</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Włącz Google Cast</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>Włącz AirPlay</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>Włącz kod AirPlay</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Włącz Miracast</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Włącz PIN Miracast</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>Wymagany PIN</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>Wymagaj zgody na prezentację</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>Włącz monitor stabilności sieci</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>Metoda przesyłania ekranu</translation>
    </message>
    <message>
        <source>Google Cast</source>
        <translation>Google Cast</translation>
    </message>
    <message>
        <source>Miracast</source>
        <translation>Miracast</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Autoodtwarzanie</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>Ustawienia signage</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>Włącz signage</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>Wyłącz signage</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>Ustawienia autoodtwarzania</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>Automatycznie uruchamiaj signage po czasie bezczynności</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>Automatycznie uruchamiaj listę odtwarzania</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>Pokazuj informacje o połączeniu podczas odtwarzania signage</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>Automatycznie odtwarzaj z pamięci zewnętrznej po jej podłączeniu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>Pierwszy użytkownik zostanie połączony jako</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>Zwykły użytkownik</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>Aby połączyć się jako moderator, wymagane są prawidłowe poświadczenia moderatora.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Różne</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>Automatyczna konfiguracja</translation>
    </message>
    <message>
        <source>1024 x 768</source>
        <translation>1024 x 768</translation>
    </message>
    <message>
        <source>1280 x 800</source>
        <translation>1280 x 800</translation>
    </message>
    <message>
        <source>1280 x 720 (720p)</source>
        <translation>1280 x 720 (720p)</translation>
    </message>
    <message>
        <source>1920 x 1080 (1080p)</source>
        <translation>1920 x 1080 (1080p)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文 (繁體)</source>
        <translation>中文 (繁體)</translation>
    </message>
    <message>
        <source>中文 (简体)</source>
        <translation>中文 (简体)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Pу́сский</source>
        <translation>Pу́сский</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Svenska</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>Włącz HDMI-CEC</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>Włącz pobieranie dziennika</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>Włącz App Store</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>Włącz ustawienia ekranu głównego</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>Ustawienia NTP</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Czas systemowy</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>Serwer NTP</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>Pobieranie dziennika</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Uruchom ponownie urządzenie</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Uruchom ponownie ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Codzienne automatyczne ponowne uruchomienie</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>Konfiguruj urządzenie</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Prześlij plik konfiguracyjny</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Konfiguruj ekran główny</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Ustaw logowanie RFID</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>Signage</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>Ustawienia kodu PIN</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Bezpieczne połączenie</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>Plik konfiguracyjny został przesłany, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>proszę czekać...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>Plik resetowania hasła został przesłany, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Nieprawidłowy format pliku.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Ostatnio odtwarzane</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Nie wybrano</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Kliknij dwukrotnie, aby edytować.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>Przeciągnij element na lewą stronę, aby zmienić grupę.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Konfiguracja ekranu głównego</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>Wykryto wiele typów urządzeń. Wybierz jeden typ urządzenia.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Typ urządzenia</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>Dodaj nowe urządzenie</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nazwa sali</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>Zduplikowane urządzenie</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>To urządzenie zostało już dodane jako:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Dodaj kolejne&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>Utwórz nowe urządzenie</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Edytuj urządzenie</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>Znaleziono zduplikowane urządzenie</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Scal zduplikowane rekordy</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>Poniższe rekordy mają sprzeczne informacje o grupie. Wybierz właściwy rekord.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nazwa sali</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>Do HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>Do CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nazwa sali</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>Aktualizacja lokalna</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zaznaczono: &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Aktualizacja online</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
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
        <source>All Devices</source>
        <translation>Wszystkie urządzenia</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Urządzenia online</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>Zaktualizować teraz firmware %1 urządzeń?
Urządzenia uruchomią się ponownie po zainstalowaniu aktualizacji.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>Nie zaznaczono żadnego urządzenia.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>Generuj plik konfiguracyjny</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. Jaki typ urządzenia chcesz skonfigurować?</translation>
    </message>
    <message>
        <source>ZeloArc</source>
        <translation>ZeloArc</translation>
    </message>
    <message>
        <source>ZeloSpan</source>
        <translation>ZeloSpan</translation>
    </message>
    <message>
        <source>ZeloPanel</source>
        <translation>ZeloPanel</translation>
    </message>
    <message>
        <source>ZeloRay</source>
        <translation>ZeloRay</translation>
    </message>
    <message>
        <source>ZeloKite</source>
        <translation>ZeloKite</translation>
    </message>
    <message>
        <source>ZeloLumen</source>
        <translation>ZeloLumen</translation>
    </message>
    <message>
        <source>ZeloQ9</source>
        <translation>ZeloQ9</translation>
    </message>
    <message>
        <source>2. Does your device have Settings Protection enabled?</source>
        <translation>2. Czy urządzenie ma włączoną ochronę ustawień?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>Bieżące hasło ustawień:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Edycja:</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Edukacja</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Firmowa</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文 (繁體)</source>
        <translation>中文 (繁體)</translation>
    </message>
    <message>
        <source>中文 (简体)</source>
        <translation>中文 (简体)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Pу́сский</source>
        <translation>Pу́сский</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Svenska</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Clear Settings Password:</source>
        <translation>Usuń hasło ustawień:</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>Nowe hasło ustawień:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Włącz Wi-Fi &amp; Bluetooth:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Zabezpieczenia:</translation>
    </message>
    <message>
        <source>WEP/WPA/WPA2</source>
        <translation>WEP/WPA/WPA2</translation>
    </message>
    <message>
        <source>802.1x</source>
        <translation>802.1x</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Tożsamość:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Konfiguracja przesyłania ekranu</translation>
    </message>
    <message>
        <source>Google Cast:</source>
        <translation>Google Cast:</translation>
    </message>
    <message>
        <source>AirPlay:</source>
        <translation>AirPlay:</translation>
    </message>
    <message>
        <source>AirPlay Code:</source>
        <translation>Kod AirPlay:</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast:</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>PIN Miracast:</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>Wymagany PIN:</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>Usługa raportowania:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Okres raportowania:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>000.000.000.000; </source>
        <translation>000.000.000.000; </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Numer portu:</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>Usługa w chmurze:</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>Domyślny adres internetowy (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>Adres internetowy (URL):</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Identyfikator organizacji:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>Plik został zapisany.</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Wybór wielokrotny</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>Sortuj według liczby urządzeń</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Widok listy</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Edytuj widok</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Pokaż wszystkie ukryte</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>Usuń grupę.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>Edytuj grupę.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>Dodaj nową grupę</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>Filtr urządzeń</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>Urządzenia:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nazwa sali</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Wszystkie urządzenia</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>Urządzenia tego huba</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>Urządzenia innych hubów</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Nieprzypisane urządzenia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>Urządzenia tej grupy</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>Urządzenia innych grup</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>Utwórz nowy hub</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Utwórz nową grupę</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>Edytuj hub</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Edytuj grupę</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>Pole nazwy grupy jest puste.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>Grupa już istnieje.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>Nieprzypisane urządzenia</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>Operacje na grupie</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>Nie wysłano: hasło ustawień zostało odrzucone.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>Nie wysłano: urządzenie jest nieosiągalne.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>Brak odpowiedzi z urządzenia.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Nieprawidłowy format pliku.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>Wprowadź hasło, aby kontynuować</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zapamiętaj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Hasło nie może być puste. Spróbować ponownie?</translation>
    </message>
</context>
<context>
    <name>LightBoxMessageUI</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kliknij &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Przeglądaj&lt;/span&gt;&amp;quot;, aby wybrać pakiet firmware, lub &lt;span style=&quot; font-weight:600;&quot;&gt;upuść&lt;/span&gt; go tutaj.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nazwa zadania</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>Urządzenia (%1) zostaną zaktualizowane do następującego pakietu firmware:</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>Urządzenia (%1) zostaną zaktualizowane do następującego pakietu firmware.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>Obsługiwany model</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>Rozpakowywanie pakietu firmware...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Konfiguracja ekranu głównego</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>Przycięty</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>Pełny rozmiar</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cel:</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Zablokuj proporcje</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Otwórz plik obrazu</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>Formaty obrazów (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>Plik obrazu został zapisany.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>Nie udało się zapisać pliku obrazu.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zelo Screen Relay</source>
        <translation>Zelo Screen Relay</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Rozłączono.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Połączono.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Powodzenie</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>Logo zostało przesłane.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>Prześlij plik resetowania hasła</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>Plik resetowania hasła został przesłany.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>Przesyłanie pliku resetowania hasła jest niedozwolone, gdy są użytkownicy online.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>Nie udało się przesłać pliku resetowania hasła.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Prześlij plik konfiguracyjny</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>Plik konfiguracyjny został przesłany.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>Przesyłanie pliku konfiguracyjnego jest niedozwolone, gdy są użytkownicy online.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>Nie udało się przesłać pliku konfiguracyjnego.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Ustaw moderatora</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>Moderatorzy zostali ustawieni.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>Nie udało się ustawić moderatorów.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>Ustawienia moderatorów zostały przesłane.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>Nie udało się przesłać ustawień moderatorów.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>Ustawienia moderatorów zostały pobrane z urządzenia.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>Nie udało się pobrać ustawień moderatorów.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>Zresetowano.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>Nazwa urządzenia została zmieniona.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Pełny reset</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>Nie udało się wykonać pełnego ponownego uruchomienia.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>Szybki reset</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>Nie udało się wykonać szybkiego ponownego uruchomienia.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>Nie udało się ustawić nazwy urządzenia.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>Sieć została skonfigurowana.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>Nie udało się skonfigurować WiFi.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>Konfigurowanie WiFi, proszę czekać...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>Hasło zostało zmienione.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>Nie udało się ustawić hasła.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>Hasło zostało usunięte.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>Nie udało się usunąć hasła.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>Hasło już istnieje.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>Ekran został skonfigurowany.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>Nie udało się skonfigurować ekranu.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>Konfigurowanie ekranu, proszę czekać...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>Nie udało się połączyć z usługą aktualizacji.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>Brak uprawnień.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>Przepraszamy, wystąpił błąd.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>Operacja została anulowana.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>Rozpoczęto synchronizację.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>Synchronizacja zakończona.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>Oczekiwanie na połączenie sieciowe...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>Ustawienia moderatorów zostały usunięte.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>System jest zajęty.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>Otwórz plik ustawień moderatorów</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>Poświadczenia moderatorów ZeloBeam (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Odczytaj plik</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Utwórz plik</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Nie można otworzyć pliku:
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Nie można utworzyć pliku</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>Zapisz plik dziennika</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Plik automatycznej konfiguracji Zelo (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Plik binarny (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>Upłynął limit czasu logowania, sprawdź ustawienia sieci</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>Hasło musi mieć od 8 do 12 znaków i zawierać wielką literę (A-Z), małą literę (a-z) oraz cyfrę (0-9).</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Hasło nie może być puste. Spróbować ponownie?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Adres MAC WiFi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Adres MAC LAN</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Czy na pewno chcesz usunąć?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>Nie udało się zsynchronizować danych z serwerem</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>Zmiana ustawień kodu PIN jest niedozwolona, gdy są użytkownicy online</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>Nie udało się połączyć z serwerem</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Błąd uwierzytelniania</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>Aby zastosować zmiany, należy ponownie uruchomić program.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>Nazwa grupy NIE może zawierać znaku &quot;|&quot;</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Kliknij, aby edytować</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>Nazwa użytkownika nie może być pusta</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>Nieprawidłowy adres IP. Wprowadź go ponownie.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>Nieprawidłowy dostęp</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>Należy ponownie uruchomić program i zalogować się ponownie</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>Konflikt danych</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Przesyłanie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Włącz serwer bazy danych</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sb</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Wybierz co najmniej jeden dzień.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>Godzina włączenia musi być wcześniejsza niż godzina wyłączenia.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>Tryb dostępu do serwera bazy danych</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>Ktoś łączy się z urządzeniem. Spróbuj ponownie, gdy nikt nie będzie online.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>Wyłącznik czasowy został ustawiony.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>W toku.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>Urządzenie jest uśpione. Spróbuj ponownie po jego wybudzeniu.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>SSID nie może być pusty</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>SSID jest za długi</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>Hasło musi mieć co najmniej %1 znaków</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>Spróbować ponownie?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Tożsamość</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>Hasło zostało wprowadzone nieprawidłowo trzy razy.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>Konfiguruj ochronę</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Wyłącz ochronę</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Włącz ochronę</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Zachowaj lokalne</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>Konfiguracja pokazu slajdów</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 jest uśpione</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 jest online</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 jest offline</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>Kliknij dwukrotnie, aby włączyć ekran</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>Kliknij dwukrotnie, aby wyłączyć ekran</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>Czy chcesz włączyć ekran urządzenia %1?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>Czy chcesz wyłączyć ekran urządzenia %1?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>Ochrona ustawień włączona</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>Ochrona ustawień wyłączona</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Edukacja</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Firmowa</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>Aby współpracować z tym urządzeniem Zelo, oprogramowanie wymaga aktualizacji.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfiguruj WiFi</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>Przed konfiguracją włącz WiFi</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>Włącz WiFi</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Wyłącz WiFi</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>Otwórz plik konfiguracji routingu</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>Plik konfiguracji routingu został otwarty.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>Konfiguracja routingu ZeloBeam (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>Zapisz plik konfiguracji routingu</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>Pobieranie stanu routingu...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>Nie udało się pobrać stanu routingu.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>Nie udało się wczytać z urządzenia.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>Nie udało się przywrócić ustawień domyślnych urządzenia.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>Przesyłanie nie powiodło się.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>Prześlij plik konfiguracji routingu</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>Menu opcji grupy</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uśpienie</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>Zaznaczone grupy: %1</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Kliknij dwukrotnie, aby edytować.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Pokaż wszystkie ukryte</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nieobsługiwane</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>Odrzuć zduplikowane urządzenia</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>Nie znaleziono zduplikowanych urządzeń</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>Znalezione zduplikowane urządzenia: %1</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>Wyślij firmware</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>Zachowanie plików tymczasowych sprawi, że ponowne rozpakowywanie tego pakietu firmware nie będzie potrzebne. Czy chcesz je zachować?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>Czy na pewno chcesz anulować aktualizację firmware?
Anulowanie nie wpłynie na aktualizacje, które już trwają.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Pakiet aktualizacji Zelo (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>Przekroczono maksymalną liczbę 1000 aktualizowanych urządzeń, spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>Wybrany plik nie jest prawidłowym pakietem firmware. Wybierz ponownie.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>Aktualizowanie urządzeń (%1) do wersji %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>Zaktualizowane urządzenia: %1.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>Weryfikowanie pakietu firmware.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Trwa aktualizacja firmware...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>Aktualizacja firmware zakończyła się pomyślnie.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Aktualizacja firmware nie powiodła się.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>Pakiet firmware jest niezgodny z urządzeniem.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>Nie udało się połączyć z urządzeniem.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>Pakiet firmware jest uszkodzony lub nieprawidłowy.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>Nie udało się rozpocząć aktualizacji firmware.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>Nie udało się anulować aktualizacji firmware.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>Nie udało się ukończyć aktualizacji firmware.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>Nie udało się zapisać w pamięci komputera.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Za mało miejsca na dysku.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>Czy urządzenie ma włączoną blokadę ustawień?</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Hub List</source>
        <translation>Lista hubów</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>Sesja ZP Live</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Zatrzymaj sesję</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>Wybierz źródło, aby rozpocząć sesję ZP Live</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Dane w Fleet Console i na urządzeniach wskazują na sprzeczną konfigurację hubów.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>Nie udało się rozpocząć sesji</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>Nie udało się zatrzymać sesji</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>Nie udało się zaktualizować huba</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>Kliknij dwukrotnie, aby ustawić moderatora</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>Kliknij dwukrotnie, aby ustawić źródło sesji ZP Live</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Scal zduplikowane rekordy</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>Znalezione zduplikowane rekordy: %1. Czy chcesz je scalić?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>Nie znaleziono zduplikowanych rekordów.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>Zduplikowane rekordy zostały scalone.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>Nieprawidłowy identyfikator organizacji</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>Hasło musi mieć od 4 do 12 znaków i może zawierać litery, cyfry lub symbole.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Użytkownicy online</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>Urządzenie zostało dodane</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>Urządzenie zostało zastąpione</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>Za mało miejsca w pamięci urządzenia</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>Nie udało się dodać urządzenia</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>Nie udało się zastąpić urządzenia</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>W użyciu: użytkownicy (%1)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>Do zarządzania funkcjami signage tego urządzenia użyj ZeloSign Cloud.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>Trwa aktualizacja firmware. Poczekaj na jej zakończenie.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Uruchom ponownie ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Codzienne automatyczne ponowne uruchomienie</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>Nie udało się wczytać pliku</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Plik został zapisany.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Lista urządzeń Zelo Fleet Console (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>Importuj listę urządzeń</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>Eksportuj listę urządzeń</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>Zaimportowane urządzenia: %1.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>Pominięte zduplikowane urządzenia: %1.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>Nie udało się zaimportować istniejących urządzeń.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>Import nie powiódł się z powodu błędów w pliku urządzeń.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>Wyeksportowane urządzenia: %1.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Filtr światła niebieskiego</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Konfiguruj ekran główny</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>Konfiguruj tło</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>Konfiguracja ekranu głównego</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>Obrazy tła: trwa przesyłanie</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>Czy chcesz anulować przesyłanie?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>Aby zastosować inne ustawienia, poczekaj na zakończenie bieżącego przesyłania.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>Czy chcesz anulować bieżące przesyłanie i wprowadzić nowe ustawienia?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>Wprowadź hasło, aby uzyskać więcej informacji o signage</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Więcej...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>Urządzenie jest offline.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>Urządzenie jest zablokowane</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>Zalecane wymiary: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>Upewnij się, że kabel RS232 jest prawidłowo podłączony między modułem OPS a panelem LCD.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>Logowanie RFID</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Ustaw logowanie RFID</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>Zduplikowany identyfikator tagu.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>Podłącz czytnik RFID. Jeśli był już zainstalowany, odłącz go i podłącz ponownie.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>Wykrywanie czytnika RFID...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>Zostanie przesłane następujące urządzenie</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>Następujące urządzenie już istnieje</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Pobieranie zakończone.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Wczytaj...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>Zaimportowane rekordy: %1.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>Pominięte zduplikowane rekordy: %1.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>Nie znaleziono dostępnych rekordów.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>Spowoduje to zastąpienie wszystkich bieżących list bez możliwości przywrócenia. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>Czy na pewno chcesz usunąć całą bieżącą listę logowania RFID?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>Czy na pewno chcesz usunąć wszystkie dane RFID i czytniki ze wszystkich urządzeń?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>Dodaj czytnik RFID.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>Aktualizuj na urządzeniu</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>Nie udało się wyeksportować listy logowania RFID.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>Nie udało się usunąć listy logowania RFID.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>Nie udało się wyczyścić urządzeń.</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>Nie udało się zaktualizować urządzeń.</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>Identyfikator tagu RFID nie może być pusty.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>Tagi z powyższej listy mogą blokować i odblokowywać ekran za pomocą czytnika RFID.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ogłoszenie</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>Wiadomość nie może być pusta.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Nazwa już istnieje.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nazwa sali</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Brak hasła</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Blokada ekranu</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>Nazwa sali nie może być pusta.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>Pole nazwy urządzenia jest puste.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>Adres IP już istnieje.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>Konfiguruj blokadę ekranu</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>Zastosowanie ustawień wyłącznika czasowego może wyłączyć autoodtwarzanie. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>Zastosowanie ustawień autoodtwarzania może wyłączyć wyłącznik czasowy. Czy chcesz kontynuować?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>Wczytaj...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Wczytaj z urządzenia</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>Usuń (po stronie urządzenia)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>Lista logowania RFID</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Zawartość:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>To urządzenie nie obsługuje list logowania RFID.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID producenta</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produktu</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>ID tagu</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>Poświadczenia moderatorów</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>Nie można odczytać zapisanych wierszy (%1); stare listy zachowano jako pliki .bak.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>Zapisz ustawienia moderatorów</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>Ustawienia moderatorów zostały zapisane.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>Nie można odczytać wierszy: %1.</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>Ustawienia moderatorów zostały otwarte.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>Na liście nie można zapisywać przecinków ani podziałów wierszy.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>Hasło powinno mieć od 4 do 24 liter lub cyfr.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>Nie wysłano do: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>Preferencje systemowe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Numer portu:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>Przywróć wartości domyślne.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>Automatyczna korekta IP przez wykrywanie urządzeń</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>Serwer bazy danych</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Włącz serwer bazy danych</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(Domyślny port: 8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Zaloguj jako bieżący użytkownik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>Wartość %1 nie może zawierać znaku &quot;&amp;&quot;.</translation>
    </message>
</context>
<context>
    <name>ReportingDevicesDialog</name>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Searching for Zelo devices that report to this computer...</source>
        <translation>Wyszukiwanie urządzeń Zelo raportujących do tego komputera...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>Uwaga: na urządzeniach Zelo należy prawidłowo włączyć &quot;Usługę raportowania&quot;.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Adres MAC WiFi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Adres MAC LAN</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>Tryb WiFi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>Adres IP WiFi</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>Adres IP LAN</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Nie można zapisać pliku &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>HTML (*.html)</source>
        <translation>HTML (*.html)</translation>
    </message>
</context>
<context>
    <name>ResetDeviceScheculeSetting</name>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Codzienne automatyczne ponowne uruchomienie</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>Codzienne ponowne uruchomienie o</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>Importuj z...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>Wczytaj z urządzenia</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>Eksportuj do...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>Usuń listę logowania</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>Wyczyść urządzenie</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>Czytniki RFID </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>Nowy czytnik RFID</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>Routing sieciowy</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Wczytaj...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Wczytaj z urządzenia</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>Przywróć ustawienia domyślne urządzenia</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>Usuń reguły</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>Dodaj reguły</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Zawartość:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Miejsce docelowe</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maska sieci</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>Dane wyjściowe konsoli systemowej</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>Plik konfiguracji routingu został zapisany.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Stare hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>Ochrona ustawień</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Wyłącz ochronę</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Włącz ochronę</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>QFrame#frame_all {
	background-color: #e8e8e8;
	border-radius: 6px;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 6px 8px;
}
QPushButton:disabled {
	color: #8a8a8a;
}</source>
        <translation>QFrame#frame_all {
	background-color: #e8e8e8;
	border-radius: 6px;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 6px 8px;
}
QPushButton:disabled {
	color: #8a8a8a;
}</translation>
    </message>
    <message>
        <source>Home Screen Config</source>
        <translation>Konfiguracja ekranu głównego</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>Pokaż stan globalny</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Wszystkie urządzenia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>Nieprzypisane urządzenie</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>Lista grup</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>Wyświetlane na pełnym ekranie</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Wczytaj wstępnie</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>Wideo 1: prezentacja produktu</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>Wideo 2: przewodnik konfiguracji</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>Obraz 1: przegląd</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>Obraz 2: pierwsze użycie ZeloARC </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>Obraz 3: dołączanie do spotkania</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Zdefiniowane przez użytkownika</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Strumień wideo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>Nazwa / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> Czas trwania </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Otwórz pliki</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>Obsługiwane formaty plików (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>Nie można otworzyć index.xml</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>Kopiowanie pliku</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>Postęp przesyłania</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Razem:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Udane:</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>Nieudane:</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>Anulowane:</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Powodzenie</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>Wykrywanie urządzeń</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Ogłoszenie</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nowa wersja</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>Dostępna jest nowa wersja tej aplikacji.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>Dostępna jest nowsza wersja ZeloDesk:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>została pobrana.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>Kliknij Zainstaluj, aby zainstalować nowe oprogramowanie.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>Instalacja zatrzyma bieżący program ZDK. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>Czy na pewno chcesz przerwać aktualizację oprogramowania?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>Skontaktuj się z producentem, aby uzyskać plik resetowania hasła (ZeloPasswordReset.bin).</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>Kliknij przycisk Resetuj poniżej, aby przesłać plik ZeloPasswordReset.bin i zresetować hasło.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domena</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Menedżer urządzeń</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>Dostęp do danych serwera bazy danych</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Wyłączny</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczny</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfiguruj WiFi</translation>
    </message>
    <message>
        <source>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</source>
        <translation>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Włącz hotspot WiFi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Włącz routing LAN-WiFi-hotspot</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Połącz z WiFi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Tożsamość</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfiguruj WiFi</translation>
    </message>
    <message>
        <source>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</source>
        <translation>QLineEdit {
	border: 1px solid #BBBBDF;
}
QLineEdit:focus {
	border: 1px solid gray;
}
QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding: 4px 12px;
}</translation>
    </message>
    <message>
        <source>Miracast Mode</source>
        <translation>Tryb Miracast</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Włącz hotspot WiFi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Włącz routing LAN-WiFi-hotspot</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Połącz z WiFi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Tożsamość</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>Użyj hotspotu, jeśli połączenie się nie powiedzie</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Wyłącz WiFi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>Czy chcesz zamknąć ten program?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>Od prawej do lewej</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>Od lewej do prawej</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nazwa sali</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>Nie można odczytać niektórych zapisanych ogłoszeń. Zapisanie zachowa kopię pliku.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Zatrzymaj sesję</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>Urządzenie główne</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Dublowanie</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nazwa sali</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>Dublowanie ekranu ZP Live</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>Nowy czytnik RFID</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>Widok listy</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>Wyjście audio</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>Wykrywanie automatyczne</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowe</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>Głośnik USB</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>Głośnik panelu</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Głośnik Bluetooth</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>Wyjście liniowe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>44.1 kHz</source>
        <translation>44.1 kHz</translation>
    </message>
    <message>
        <source>48 kHz</source>
        <translation>48 kHz</translation>
    </message>
</context>
<context>
    <name>deviceidlemode</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sb</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Włączenie:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Wyłączenie:</translation>
    </message>
</context>
<context>
    <name>homescreenconfig</name>
    <message>
        <source>QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding-top: 6px;
	padding-bottom: 6px;
	padding-left: 8px;
	padding-right: 8px;
}</source>
        <translation>QPushButton {
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
	color: #e6e7e8;
	border: 2px solid #323232;
	border-radius: 4px;
	padding-top: 6px;
	padding-bottom: 6px;
	padding-left: 8px;
	padding-right: 8px;
}</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nazwa sali</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Identyfikator spotkania</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>Informacje o natywnym dublowaniu</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>Informacje o signage</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>Jak prezentować</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Adapter Kickstick</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>Aplikacja ZeloBeam</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Za pomocą przeglądarki</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>Natywne dublowanie</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>Informacje OWNCONF</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Obrazy tła</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Zdefiniowane przez użytkownika</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>QFrame#frmCustomBG{
color: rgb(255, 255, 255);
}</source>
        <translation>QFrame#frmCustomBG{
color: rgb(255, 255, 255);
}</translation>
    </message>
    <message>
        <source>QTableWidget {
	selection-background-color: #CBE5FF;
	selection-color: black;
	alternate-background-color: #F1F1F1;
}

QTableWidget::item:focus { 
	border: 0px;
	background-color: #CBE5FF;
}</source>
        <translation>QTableWidget {
	selection-background-color: #CBE5FF;
	selection-color: black;
	alternate-background-color: #F1F1F1;
}

QTableWidget::item:focus { 
	border: 0px;
	background-color: #CBE5FF;
}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(Zalecany rozmiar: 3840x2160 pikseli)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>Otwórz pliki</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Obsługiwane formaty plików (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>homescreenconfigui</name>
    <message>
        <source>QFrame#frame_all {
	border: 2px solid #4b4b4c;
	border-radius: 6px;
	background-color: rgb(224, 224, 224);
}</source>
        <translation>QFrame#frame_all {
	border: 2px solid #4b4b4c;
	border-radius: 6px;
	background-color: rgb(224, 224, 224);
}</translation>
    </message>
    <message>
        <source>background-color: #828487;
color: white;</source>
        <translation>background-color: #828487;
color: white;</translation>
    </message>
    <message>
        <source>QPushButton {
	padding: 6px 8px;
	border: 2px solid #4b4b4c;
	border-radius: 4px;
	color: #e6e7e8;
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
}
QPushButton:disabled {
	color: #8a8a8a;
}</source>
        <translation>QPushButton {
	padding: 6px 8px;
	border: 2px solid #4b4b4c;
	border-radius: 4px;
	color: #e6e7e8;
	background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #787878, stop:1 #323232);
}
QPushButton:disabled {
	color: #8a8a8a;
}</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Zaloguj jako bieżący użytkownik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>Konto jest zablokowane</translation>
    </message>
</context>
</TS>
