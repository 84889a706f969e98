<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>Med den här programvaran kan du hantera ZeloBeam-produkter via nätverket.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:400;&quot;&gt;Zelo Fleet Console&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>CUpgrade</name>
    <message>
        <source>The installer could not be saved.</source>
        <translation>Installationsprogrammet kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>Du måste vara administratör på den här datorn för att uppdatera ZeloDesk-programvaran.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>Firmware är uppdaterad.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>Lösenordet måste innehålla 3–12 bokstäver eller siffror.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>Servern hittades inte.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>Okänd orsak.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>Inget inställningslösenord.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>Omstart krävs.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>Hotspotläget är inaktiverat när LAN används.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Startad.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>Ingen internetåtkomst.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>Uppdatering tillgänglig.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>Ingen uppdatering tillgänglig.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>Nedladdning pågår.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Nedladdningen är klar.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>Programuppdateringen misslyckades.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>Installation.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>Omstart.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>Rensning.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>Din programvara är uppdaterad.</translation>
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
        <translation>Alla enheter</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Ej tilldelade enheter</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>Grupplista: </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>Flerval</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Redigera vy</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>Grupplista:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Hubblista: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

Filen lämnas som den är. Nästa ändring sparar en ny enhetsdatabas och flyttar undan den här filen som:
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>Sök efter enheter</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Skapa konfigurationsfil</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Visa/dölj kolumner</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>Enhetshanteraren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>Automatisk sökning</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Skapa konfigurationsfil</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Enhetsinställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Utgåva</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Ange moderator</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Appversion</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Onlineuppdatering</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Byggversion</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>Programutgåva</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Onlineanvändare</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>Avsluta session</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Aktivera wifi- och Bluetooth-funktionerna</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>Wifi-läge</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfigurera wifi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation>Wifi-IP</translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation>Nätverksroutning</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>Wifi-SSID</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>Hotspot-SSID</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>Hotspot-IP</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>LAN-IP</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Wifi-MAC-adress</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-adress</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildskärm</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Vilolägestimer</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>Gå inte till viloläge</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>Gå till viloläge efter inaktivitet</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Alltid på</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Blåljusfilter</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Startskärm</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>Inställningsskydd</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>Ange...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Skärmlås</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Konfiguration av skärmdelning</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>Aktivera presentation</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>Inaktivera presentation</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Aktivera Google Cast</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>Aktivera AirPlay</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>Aktivera AirPlay-kod</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Aktivera Miracast</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Aktivera Miracast-PIN</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>PIN krävs</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>Kräv godkännande för att presentera</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>Aktivera övervakning av nätverksstabilitet</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>Metod för skärmdelning</translation>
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
        <translation>Automatisk uppspelning</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>Konfiguration av digital skyltning</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>Aktivera digital skyltning</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>Inaktivera digital skyltning</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>Konfiguration av automatisk uppspelning</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>Starta digital skyltning automatiskt efter inaktivitet</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>Starta spellistan automatiskt</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>Visa anslutningsinformation under uppspelning av digital skyltning</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>Spela upp automatiskt från extern lagring när den ansluts</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggning</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>Första användaren ansluts som</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>Vanlig användare</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>Giltiga moderatoruppgifter krävs för att ansluta som moderator.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Övrigt.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>Automatisk konfiguration</translation>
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
        <translation>Språk</translation>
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
        <translation>Tidszon</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>Aktivera HDMI-CEC</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>Aktivera nedladdning av loggar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>Aktivera App Store</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>Aktivera startskärmsinställningar</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>NTP-inställning</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Systemtid</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP-server</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>Nedladdning av loggar</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Starta om enheten</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Starta om ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Starta om nu</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Daglig automatisk omstart</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>Konfigurera enheten</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Ladda upp konfigurationsfil</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Konfigurera startskärmen</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Ange RFID-inloggning</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>Digital skyltning</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Rensa historik</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>Inställningar för PIN-kod</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Säker anslutning</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>Konfigurationsfilen har laddats upp, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>vänta...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>Filen för lösenordsåterställning har laddats upp, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Felaktigt filformat.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Senast uppspelad</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Inte vald</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Dubbelklicka för att redigera.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>Dra objektet åt vänster för att byta grupp.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Konfiguration av startskärm</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>Flera enhetstyper har identifierats. Ange en enhetstyp.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Enhetstyp</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>Lägg till ny enhet</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrollerar...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>Dubblettenhet</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>Enheten har lagts till tidigare enligt nedan:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Lägg till en till&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hubb</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>Skapa ny enhet</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Redigera enhet</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>Dubblettenhet hittades</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Sammanfoga dubblettposter</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>Följande poster har motstridig gruppinformation. Välj den du vill använda.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>Till HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>Till CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>Lokal uppdatering</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Valda: &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Onlineuppdatering</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alla enheter</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Onlineenheter</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>Uppdatera firmware för %1 enhet(er) nu?
Enheterna startar om när uppdateringen är installerad.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>Ingen enhet är markerad.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>Skapa konfigurationsfil</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. Vilken enhetstyp vill du konfigurera?</translation>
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
        <translation>2. Har din enhet inställningsskydd aktiverat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>Nuvarande inställningslösenord:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Utgåva:</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Utbildning</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszon:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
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
        <translation>Rensa inställningslösenord:</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>Nytt inställningslösenord:</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Oförändrat</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Aktivera wifi &amp; Bluetooth:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Säkerhet:</translation>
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
        <translation>Identitet:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Konfiguration av skärmdelning</translation>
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
        <translation>AirPlay-kod:</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast:</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>Miracast-PIN:</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>PIN krävs:</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>Rapporteringstjänst:</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Rapportintervall:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-adress:</translation>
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
        <translation>Portnummer:</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>Molntjänst:</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>Standardwebbadress (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>Webbadress (URL):</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organisations-ID:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Spara...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>Filen har sparats.</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Flerval</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortera</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortera efter namn</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>Sortera efter antal enheter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listvy</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Redigera vy</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Visa alla dolda</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>Ta bort grupp.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>Redigera grupp.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>Lägg till ny grupp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>Enhetsfilter</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>Enheter:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alla enheter</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>Enheter i denna hubb</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>Enheter i andra hubbar</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Ej tilldelade enheter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>Enheter i denna grupp</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>Enheter i andra grupper</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>Skapa ny hubb</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Skapa ny grupp</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>Redigera hubb</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Redigera grupp</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hubb</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>Fältet Gruppnamn är tomt.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>Gruppen finns redan.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>Ej tilldelade enheter</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>Gruppåtgärder</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>Inte skickat: inställningslösenordet avvisades.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>Inte skickat: enheten kan inte nås.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Skickar...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>Inget svar från enheten.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Felaktigt filformat.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>Ange lösenordet för att fortsätta</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Kom ihåg</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Lösenord får inte vara tomma. Försöka igen?</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>Välj fil</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicka på &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Bläddra&lt;/span&gt;&amp;quot; för att välja firmwarepaketet eller &lt;span style=&quot; font-weight:600;&quot;&gt;släpp&lt;/span&gt; det här.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Uppgiftsnamn</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 enhet(er) uppdateras till följande firmwarepaket:</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 enhet(er) uppdateras till följande firmwarepaket.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>Kompatibel modell</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>Extraherar firmwarepaketet...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareuppdatering</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Konfiguration av startskärm</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Källa:</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Öppna...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>Beskuren</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>Full storlek</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Spara...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Lås bildförhållande</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Öppna bildfil</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>Bildformat (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>Bildfilen har sparats.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>Det gick inte att spara bildfilen.</translation>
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
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Avsluta</translation>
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
        <translation>Frånkopplad.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Ansluten.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>Logotypen har laddats upp.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>Ladda upp fil för lösenordsåterställning</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>Filen för lösenordsåterställning har laddats upp.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>Det går inte att ladda upp filen för lösenordsåterställning när användare är online.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>Det gick inte att ladda upp filen för lösenordsåterställning.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Ladda upp konfigurationsfil</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>Konfigurationsfilen har laddats upp.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>Det går inte att ladda upp konfigurationsfilen när användare är online.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>Det gick inte att ladda upp konfigurationsfilen.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Ange moderator</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>Moderatorerna har angetts.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>Det gick inte att ange moderatorer.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>Moderatorinställningarna har laddats upp.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>Det gick inte att ladda upp moderatorinställningarna.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>Moderatorinställningarna har laddats ned från enheten.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>Det gick inte att ladda ned moderatorinställningarna.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>Återställningen lyckades.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>Enhetsnamnet har ändrats.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Fullständig återställning</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>Fullständig omstart misslyckades.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>Snabbåterställning</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>Snabb omstart misslyckades.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>Det gick inte att ange enhetsnamnet.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>Nätverket har konfigurerats.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>Det gick inte att konfigurera wifi.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>Konfigurerar wifi, vänta...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>Lösenordet har ändrats.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>Det gick inte att ange lösenordet.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>Lösenordet har tagits bort.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>Det gick inte att ta bort lösenordet.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>Lösenordet finns redan.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Firmwareuppdatering</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>Bildskärmen har konfigurerats.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>Det gick inte att konfigurera bildskärmen.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>Konfigurerar bildskärmen, vänta...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>Det gick inte att ansluta till uppdateringstjänsten.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>Behörighet saknas.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>Något gick tyvärr fel.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>Åtgärden avbröts.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>Synkroniseringen startade.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>Synkroniseringen är klar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>Väntar på nätverksanslutning...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>Moderatorinställningarna har tagits bort.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>Lösenorden matchar inte.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>Systemet är upptaget.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>Öppna fil med moderatorinställningar</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>ZeloBeam-moderatoruppgifter (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Läs fil</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Skapa fil</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Det går inte att öppna filen:
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Det går inte att skapa filen</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>Spara loggfil</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Zelo-fil för automatisk konfiguration (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binärfil (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>Inloggningen lyckades</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Inloggningen misslyckades</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>Tidsgränsen för inloggning överskreds, kontrollera nätverksinställningarna</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggning</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Ansluter</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>Lösenordet måste innehålla 8–12 tecken, varav en versal (A–Z), en gemen (a–z) och en siffra (0–9).</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Lösenord får inte vara tomma. Försöka igen?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Wifi-MAC-adress</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-adress</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Är du säker på att du vill ta bort?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>Det gick inte att synkronisera data med serverdelen</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>Det går inte att ändra PIN-kodsinställningen när användare är online</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>Det gick inte att ansluta till serverdelen</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Autentiseringsfel</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>Du måste starta om programmet för att ändringarna ska gälla.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>Gruppnamnet får INTE innehålla tecknet &quot;|&quot;</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Klicka för att redigera</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>Användarnamnet får inte vara tomt</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>IP-adressen är felaktig. Ange den igen.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>Ogiltig åtkomst</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>Du måste starta om programmet och logga in igen</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>Datakonflikt</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Väntar</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Nedladdningen misslyckades</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Laddar upp</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Aktivera DB-server</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. Med ensamrätt.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>sön</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>mån</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>tis</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>tors</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>lör</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Varje dag</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Timme</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Välj minst en dag.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>Påslagningstiden måste vara före avstängningstiden.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Vilolägestimer</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>Åtkomstläge för DB-server</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>Någon ansluter till enheten. Försök igen när ingen är online.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>Vilolägestimern har konfigurerats.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>Pågår.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>Enheten är i viloläge. Försök igen när enheten är aktiv.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>SSID får inte vara tomt</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>SSID är för långt</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>Lösenordet måste innehålla minst %1 tecken</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>Försöka igen?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identitet</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>Lösenordet har angetts felaktigt tre gånger.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>Konfigurera skydd</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Inaktivera skydd</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Aktivera skydd</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Behåll lokalt</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>Konfiguration av bildspel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 är i viloläge</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 är online</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 är offline</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>Dubbelklicka för att slå på bildskärmen</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>Dubbelklicka för att stänga av bildskärmen</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>Vill du slå på bildskärmen för %1?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>Vill du stänga av bildskärmen för %1?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>Inställningsskydd aktiverat</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>Inställningsskydd inaktiverat</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverat</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverat</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Utbildning</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>Din programvara måste uppdateras för att fungera med den här Zelo-enheten.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfigurera wifi</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>Slå på wifi innan du konfigurerar</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>Slå på wifi</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Stäng av wifi</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>Öppna routningskonfigurationsfil</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>Routningskonfigurationsfilen har öppnats.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>ZeloBeam-routningskonfiguration (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>Spara routningskonfigurationsfil</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>Hämtar routningsstatus...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>Det gick inte att hämta routningsstatus.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>Det gick inte att läsa in från enheten.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>Det gick inte att återställa enhetens standardinställningar.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>Uppladdningen misslyckades.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>Ladda upp routningskonfigurationsfil</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>Meny för gruppalternativ</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Viloläge</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>%1 grupper valda</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Dubbelklicka för att redigera.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Visa alla dolda</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Stöds inte</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>Ignorera dubblettenheter</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>Ingen dubblettenhet hittades</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>%1 dubblettenhet(er) hittades</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>Distribuera firmware</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>Om du behåller de tillfälliga filerna behöver firmwarepaketet inte extraheras igen. Vill du behålla dem?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>Är du säker på att du vill avbryta firmwareuppdateringen?
Avbrytandet påverkar inte pågående uppdateringar.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Zelo-uppdateringspaket (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>Maxantalet på 1000 enheter att uppdatera har överskridits, försök igen.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>Den valda filen är inte ett giltigt firmwarepaket. Välj igen.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>Uppdaterar %1 enhet(er) till version %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 enhet(er) har uppdaterats.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>Verifierar firmwarepaketet.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Firmwareuppdatering pågår...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>Firmwareuppdateringen har slutförts.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Firmwareuppdateringen misslyckades.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>Firmwarepaketet är inte kompatibelt med enheten.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>Det gick inte att ansluta till enheten.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>Firmwarepaketet är skadat eller ogiltigt.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>Det gick inte att starta firmwareuppdateringen.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>Det gick inte att avbryta firmwareuppdateringen.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>Det gick inte att slutföra firmwareuppdateringen.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Uppdaterad</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Återstår</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>Det gick inte att skriva till datorns lagring.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Inte tillräckligt med diskutrymme.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vänta...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>Har din enhet inställningslås aktiverat?</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hubb</translation>
    </message>
    <message>
        <source>Hub List</source>
        <translation>Hubblista</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>ZP Live-session</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Stoppa session</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>Välj en källa för att starta ZP Live-sessionen</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Data i Fleet Console och på enheterna tyder på en motstridig hubbkonfiguration.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>Det gick inte att starta sessionen</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>Det gick inte att stoppa sessionen</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>Det gick inte att uppdatera hubben</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>Dubbelklicka för att ange moderator</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>Dubbelklicka för att ange källa för ZP Live-sessionen</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Sammanfoga dubblettposter</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>%1 dubblettpost(er) hittades. Vill du sammanfoga dem?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>Inga dubblettposter hittades.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>Dubblettposterna har sammanfogats.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Sammanfoga</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>Ogiltigt organisations-ID</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>Lösenordet måste innehålla 4–12 tecken och bestå av bokstäver, siffror eller symboler.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Onlineanvändare</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitet</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>Enheten har lagts till</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>Enheten har ersatts</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>Inte tillräckligt med lagringsutrymme på enheten</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>Det gick inte att lägga till enheten</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>Det gick inte att ersätta enheten</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>Används: %1 användare</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Vald</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>Använd ZeloSign Cloud för att hantera enhetens funktioner för digital skyltning.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunder</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Oförändrat</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>En firmwareuppdatering pågår. Vänta tills den är klar.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Starta om ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Starta om nu</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Daglig automatisk omstart</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>Det gick inte att läsa in filen</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Filen har sparats.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Det gick inte att spara filen.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Zelo Fleet Console-enhetslista (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>Importera enhetslista</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>Exportera enhetslista</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 enhet(er) har importerats.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 enhet(er) hoppades över på grund av dubbletter.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>Det gick inte att importera befintliga enheter.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>Importen misslyckades på grund av fel i enhetsfilen.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 enhet(er) har exporterats.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Blåljusfilter</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Konfigurera startskärmen</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>Konfigurera bakgrund</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>Konfiguration av startskärm</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>Bakgrundsbilder: uppladdning pågår</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>Vill du avbryta uppladdningen?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>Om du vill verkställa andra inställningar måste du vänta tills den aktuella uppladdningen är klar.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>Vill du avbryta den aktuella uppladdningen och göra nya inställningar?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>Ange lösenordet för att få mer information om digital skyltning</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mer...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>Enheten är offline.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>Enheten är låst</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>Rekommenderade mått: %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareuppdatering</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>Kontrollera att RS232-kabeln är korrekt ansluten mellan OPS-modulen och LCD-panelen.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>RFID-inloggning</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Ange RFID-inloggning</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>Dubblett av tagg-ID.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>Anslut din RFID-läsare. Om den redan har installerats, koppla ur den och anslut den igen.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>Identifierar RFID-läsaren...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>Följande enhet kommer att skickas</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>Följande enhet finns redan</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ned</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Nedladdningen är klar.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Läs in...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Spara...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 post(er) har importerats.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 post(er) hoppades över på grund av dubbletter.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>Inga tillgängliga poster hittades.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>Detta ersätter alla aktuella listor och kan inte ångras. Är du säker på att du vill fortsätta?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>Är du säker på att du vill ta bort hela den aktuella RFID-inloggningslistan?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>Är du säker på att du vill rensa alla RFID-data och läsare från alla enheter?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>Lägg till RFID-läsaren.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>Uppdatera på enheten</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>Det gick inte att exportera RFID-inloggningslistan.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>Det gick inte att ta bort RFID-inloggningslistan.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>Det gick inte att rensa enhet(er).</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>Det gick inte att uppdatera enhet(er).</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>RFID-tagg-ID får inte vara tomt.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>Listan ovan får låsa eller låsa upp skärmen med RFID-läsaren.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Anslag</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spelas upp</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Inte tillgänglig</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Namnet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>Meddelandet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Namnet finns redan.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Inget lösenord</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Skärmlås</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>Rumsnamnet får inte vara tomt.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>Fältet Enhetsnamn är tomt.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>IP-adressen finns redan.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>Konfigurera skärmlås</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>Om du verkställer inställningarna för vilolägestimern kan automatisk uppspelning stängas av. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>Om du verkställer inställningarna för automatisk uppspelning kan vilolägestimern stängas av. Vill du fortsätta?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>Läs in...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Spara...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Läs in från enheten</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>Ta bort (på enheten)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>RFID-inloggningslista</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Innehåll:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>Den här enheten stöder inte RFID-inloggningslistor.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Leverantörs-ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>Tagg-ID</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>Moderatoruppgifter</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>%1 sparad(e) rad(er) kunde inte läsas; de gamla listorna sparas som .bak-filer.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>Spara moderatorinställningar</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Skriv fil</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>Moderatorinställningarna har sparats.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>%1 rad(er) kunde inte läsas.</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>Moderatorinställningarna har öppnats.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>Kommatecken och radbrytningar kan inte lagras i listan.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>Lösenordet måste innehålla 4–24 bokstäver eller siffror.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>Inte skickat till: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>Systeminställningar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Portnummer:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>Återställ till standardvärde.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>Automatisk IP-korrigering genom enhetssökning</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>DB-server</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Aktivera DB-server</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(Standardport: 8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Logga in som aktuell användare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>Värdet för %1 får inte innehålla tecknet &quot;&amp;&quot;.</translation>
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
        <translation>Söker efter Zelo-enheter som rapporterar till den här datorn...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>Obs! &quot;Rapporteringstjänst&quot; måste vara korrekt aktiverad på Zelo-enheterna.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exportera...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Wifi-MAC-adress</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>LAN-MAC-adress</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>Wifi-läge</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>Wifi-IP-adress</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>LAN-IP-adress</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Tillagd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Filen &quot;%1&quot; kan inte skrivas.</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Spara som...</translation>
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
        <translation>Daglig automatisk omstart</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>Starta om dagligen klockan</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>Importera från...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>Läs in från enheten</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>Exportera till...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>Ta bort inloggningslista</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>Rensa enhet</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>RFID-läsare </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>Ny RFID-läsare</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>Nätverksroutning</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Läs in...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Spara...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Läs in från enheten</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>Återställ enhetens standardinställningar</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>Ta bort regler</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>Lägg till regler</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Innehåll:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Nätmask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Gränssnitt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>Systemkonsolens utdata</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Vill du spara ändringarna?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Skriv fil</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>Routningskonfigurationsfilen har sparats.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Gammalt lösenord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>Inställningsskydd</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Inaktivera skydd</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Aktivera skydd</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nytt lösenord</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Konfiguration av startskärm</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>Visa global status</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alla enheter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>Ej tilldelad enhet</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>Grupplista</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Rensa historik</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>Visas i helskärm</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Förinläsning</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>Video 1: Produktintroduktion</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>Video 2: Installationsguide</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>Bild 1: Översikt</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varaktighet:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>Bild 2: Använda ZeloARC första gången </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>Bild 3: Ansluta till mötet</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Användardefinierad</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Videoström</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>Namn / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> Varaktighet </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Öppna filer</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>Filformat som stöds (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>Det gick inte att öppna index.xml</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>Kopierar fil</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>Överföringsförlopp</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Lyckade:</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>Misslyckade:</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>Avbrutna:</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>Enhetssökning</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareuppdatering</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Anslag</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Ny version</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>Det finns en ny version av den här appen.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>Det finns en nyare version av ZeloDesk:</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>har laddats ned.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>Klicka på Installera för att installera den nya programvaran.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ned</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>Installationen stoppar din aktuella ZDK. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>Är du säker på att du vill avbryta programuppdateringen?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>Kontakta tillverkaren för att få en fil för lösenordsåterställning (ZeloPasswordReset.bin).</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>Klicka på knappen Återställ nedan för att ladda upp filen ZeloPasswordReset.bin och återställa lösenordet.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domän</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Behörighet</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Enhetshanterare</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>Dataåtkomst för DB-server</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Exklusiv</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfigurera wifi</translation>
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
        <translation>Aktivera wifi-hotspot</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Aktivera routning mellan LAN, wifi och hotspot</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Anslut till wifi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identitet</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Konfigurera wifi</translation>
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
        <translation>Miracast-läge</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Aktivera wifi-hotspot</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Aktivera routning mellan LAN, wifi och hotspot</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Anslut till wifi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identitet</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>Använd hotspot om anslutningen misslyckas</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Stäng av wifi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>Vill du avsluta programmet?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varaktighet</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfärg</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Riktning</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>Höger till vänster</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>Vänster till höger</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitet</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>Vissa sparade anslag kunde inte läsas. När du sparar behålls en kopia av filen.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Stoppa session</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>Huvudenhet</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Spegling</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rumsnamn</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>ZP Live-spegling</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>Ny RFID-läsare</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>Listvy</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>Ljudutgång</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>Automatisk identifiering</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>USB-högtalare</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Övriga</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>Panelhögtalare</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Bluetooth-högtalare</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>Linjeutgång</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Samplingsfrekvens för ljud</translation>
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
        <translation>Vilolägestimer</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Varje</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>sön</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>mån</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>tis</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>tors</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>lör</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Slå på:</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Stäng av:</translation>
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
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rumsnamn</translation>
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
        <translation>Mötes-ID</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-kod</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>Info om inbyggd spegling</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>Info om digital skyltning</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>Så presenterar du</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick Dongle</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>ZeloBeam-appen</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Via webbläsare</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>Inbyggd spegling</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>OWNCONF-info</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Bakgrundsbilder</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Användardefinierad</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varaktighet:</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dag(ar)</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(Rekommenderad storlek: 3840x2160 pixlar)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>Öppna filer</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Filformat som stöds (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>Inloggning</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Logga in som aktuell användare</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>Användarnamnet eller lösenordet är fel</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>Kontot är låst</translation>
    </message>
</context>
</TS>
