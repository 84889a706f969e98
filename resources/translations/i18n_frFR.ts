<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>This software enables  you to manage ZeloBeam products over the network.</source>
        <translation>Ce logiciel vous permet de gérer les produits ZeloBeam sur le réseau.</translation>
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
        <translation>Impossible d&apos;enregistrer le programme d&apos;installation.</translation>
    </message>
</context>
<context>
    <name>CUpgradeController</name>
    <message>
        <source>You need to be an administrator of this computer to upgrade ZeloDesk software.</source>
        <translation>Vous devez être administrateur de cet ordinateur pour mettre à jour le logiciel ZeloDesk.</translation>
    </message>
</context>
<context>
    <name>Communication</name>
    <message>
        <source>Firmware is up to date.</source>
        <translation>Le micrologiciel est à jour.</translation>
    </message>
    <message>
        <source>Password should have 3~12 characters or digits.</source>
        <translation>Le mot de passe doit comporter de 3 à 12 lettres ou chiffres.</translation>
    </message>
    <message>
        <source>Server Not Found.</source>
        <translation>Serveur introuvable.</translation>
    </message>
    <message>
        <source>Unknown Reasons.</source>
        <translation>Raison inconnue.</translation>
    </message>
    <message>
        <source>No Settings Password.</source>
        <translation>Aucun mot de passe des paramètres.</translation>
    </message>
    <message>
        <source>Reboot is needed.</source>
        <translation>Un redémarrage est nécessaire.</translation>
    </message>
    <message>
        <source>Hotspot mode is disabled when LAN is in use.</source>
        <translation>Le mode point d&apos;accès est désactivé lorsque le réseau LAN est utilisé.</translation>
    </message>
    <message>
        <source>Start.</source>
        <translation>Démarrage.</translation>
    </message>
    <message>
        <source>No Internet access.</source>
        <translation>Pas d&apos;accès à Internet.</translation>
    </message>
    <message>
        <source>Upgrade is available.</source>
        <translation>Une mise à jour est disponible.</translation>
    </message>
    <message>
        <source>Upgrade is unavailable.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>Download is in progress.</source>
        <translation>Téléchargement en cours.</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Software Update Failed.</source>
        <translation>Échec de la mise à jour du logiciel.</translation>
    </message>
    <message>
        <source>Install.</source>
        <translation>Installation.</translation>
    </message>
    <message>
        <source>Reboot.</source>
        <translation>Redémarrage.</translation>
    </message>
    <message>
        <source>Clear.</source>
        <translation>Nettoyage.</translation>
    </message>
    <message>
        <source>Your software is up-to-date.</source>
        <translation>Votre logiciel est à jour.</translation>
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
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Appareils non attribués</translation>
    </message>
    <message>
        <source>Group List: </source>
        <translation>Liste des groupes : </translation>
    </message>
    <message>
        <source>Multi Selection</source>
        <translation>Sélection multiple</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Modifier l&apos;affichage</translation>
    </message>
    <message>
        <source>Group List:</source>
        <translation>Liste des groupes :</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hub List: </source>
        <translation>Liste des hubs : </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1

The file is kept as it is. The next change saves a new device database and moves this file aside as:
%2</source>
        <translation>%1

Le fichier est conservé tel quel. La prochaine modification enregistre une nouvelle base de données des appareils et met ce fichier de côté sous le nom :
%2</translation>
    </message>
</context>
<context>
    <name>DeviceDiscoveryMenuButton</name>
    <message>
        <source>Discover Devices</source>
        <translation>Rechercher des appareils</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Générer un fichier de configuration</translation>
    </message>
</context>
<context>
    <name>DeviceListActionsMenu</name>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Afficher/masquer les colonnes</translation>
    </message>
</context>
<context>
    <name>DeviceListUI</name>
    <message>
        <source>Device Manager</source>
        <translation>Gestionnaire d&apos;appareils</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>DeviceMenuButton</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Auto Discover</source>
        <translation>Recherche automatique</translation>
    </message>
    <message>
        <source>Generate Configuration File</source>
        <translation>Générer un fichier de configuration</translation>
    </message>
</context>
<context>
    <name>DeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nom de la salle</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Définir le modérateur</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Version de l&apos;application</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Mise à jour en ligne</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Version de build</translation>
    </message>
    <message>
        <source>Software Edition</source>
        <translation>Édition du logiciel</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Utilisateurs en ligne</translation>
    </message>
    <message>
        <source>Terminate Session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi and Bluetooth Features</source>
        <translation>Activer les fonctions Wi-Fi et Bluetooth</translation>
    </message>
    <message>
        <source>WiFi Mode</source>
        <translation>Mode Wi-Fi</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Configurer le Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi IP</source>
        <translation>IP Wi-Fi</translation>
    </message>
    <message>
        <source>Network Routing</source>
        <translation>Routage réseau</translation>
    </message>
    <message>
        <source>Wi-Fi SSID</source>
        <translation>SSID Wi-Fi</translation>
    </message>
    <message>
        <source>Hotspot SSID</source>
        <translation>SSID du point d&apos;accès</translation>
    </message>
    <message>
        <source>Hotspot IP</source>
        <translation>IP du point d&apos;accès</translation>
    </message>
    <message>
        <source>LAN IP</source>
        <translation>IP LAN</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Adresse MAC Wi-Fi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Adresse MAC LAN</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Minuterie de veille</translation>
    </message>
    <message>
        <source>Do not enter sleep mode</source>
        <translation>Ne pas passer en veille</translation>
    </message>
    <message>
        <source>Enter sleep mode after idle-timeout</source>
        <translation>Passer en veille après le délai d&apos;inactivité</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Toujours allumé</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Filtre de lumière bleue</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Home Screen</source>
        <translation>Écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Settings Protection</source>
        <translation>Protection des paramètres</translation>
    </message>
    <message>
        <source>Set ...</source>
        <translation>Définir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Forget Password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Verrouillage de l&apos;écran</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Configuration de la diffusion d&apos;écran</translation>
    </message>
    <message>
        <source>Enable Presentation</source>
        <translation>Activer la présentation</translation>
    </message>
    <message>
        <source>Disable Presentation</source>
        <translation>Désactiver la présentation</translation>
    </message>
    <message>
        <source>Enable Google Cast</source>
        <translation>Activer Google Cast</translation>
    </message>
    <message>
        <source>Enable AirPlay</source>
        <translation>Activer AirPlay</translation>
    </message>
    <message>
        <source>Enable AirPlay Code</source>
        <translation>Activer le code AirPlay</translation>
    </message>
    <message>
        <source>Enable Miracast</source>
        <translation>Activer Miracast</translation>
    </message>
    <message>
        <source>Enable Miracast PIN</source>
        <translation>Activer le code PIN Miracast</translation>
    </message>
    <message>
        <source>PIN Required</source>
        <translation>Code PIN requis</translation>
    </message>
    <message>
        <source>Require Agreement to Present</source>
        <translation>Exiger l&apos;accord pour présenter</translation>
    </message>
    <message>
        <source>Enable Network Stablility Monitor</source>
        <translation>Activer la surveillance de la stabilité du réseau</translation>
    </message>
    <message>
        <source>Cast Screen Method</source>
        <translation>Méthode de diffusion d&apos;écran</translation>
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
        <translation>Lecture automatique</translation>
    </message>
    <message>
        <source>Signage Setup</source>
        <translation>Configuration de l&apos;affichage dynamique</translation>
    </message>
    <message>
        <source>Enable Signage</source>
        <translation>Activer l&apos;affichage dynamique</translation>
    </message>
    <message>
        <source>Disable Signage</source>
        <translation>Désactiver l&apos;affichage dynamique</translation>
    </message>
    <message>
        <source>Auto-Play Setup</source>
        <translation>Configuration de la lecture automatique</translation>
    </message>
    <message>
        <source>Audo-start signage after idle-timeout</source>
        <translation>Démarrer automatiquement l&apos;affichage dynamique après le délai d&apos;inactivité</translation>
    </message>
    <message>
        <source>Audo-start playlist</source>
        <translation>Démarrer automatiquement la liste de lecture</translation>
    </message>
    <message>
        <source>Show connection info during signage playback</source>
        <translation>Afficher les informations de connexion pendant l&apos;affichage dynamique</translation>
    </message>
    <message>
        <source>Auto-play from external storage upon it&apos;s insertion</source>
        <translation>Lecture automatique depuis un stockage externe dès son insertion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Initial user will be connected as</source>
        <translation>Le premier utilisateur sera connecté en tant que</translation>
    </message>
    <message>
        <source>The moderator</source>
        <translation>Modérateur</translation>
    </message>
    <message>
        <source>A normal user</source>
        <translation>Utilisateur standard</translation>
    </message>
    <message>
        <source>Proper moderator credentials are needed to be connected as the moderator.</source>
        <translation>Des identifiants de modérateur valides sont nécessaires pour se connecter en tant que modérateur.</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Divers.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Auto Config</source>
        <translation>Configuration automatique</translation>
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
        <translation>Langue</translation>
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
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Enable HDMI-CEC</source>
        <translation>Activer HDMI-CEC</translation>
    </message>
    <message>
        <source>Enable Log Download</source>
        <translation>Activer le téléchargement des journaux</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Enable App Store</source>
        <translation>Activer l&apos;App Store</translation>
    </message>
    <message>
        <source>Enable Home-Screen Settings</source>
        <translation>Activer les paramètres de l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>NTP Setting</source>
        <translation>Paramètres NTP</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Heure système</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>Serveur NTP</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Log Download</source>
        <translation>Téléchargement des journaux</translation>
    </message>
    <message>
        <source>Restart Device</source>
        <translation>Redémarrer l&apos;appareil</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Redémarrer ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Redémarrage automatique quotidien</translation>
    </message>
    <message>
        <source>Configure Device</source>
        <translation>Configurer l&apos;appareil</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Envoyer le fichier de configuration</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Configurer l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Définir la connexion RFID</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Signage</source>
        <translation>Affichage dynamique</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>PIN Code settings</source>
        <translation>Paramètres du code PIN</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Connexion sécurisée</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully, </source>
        <translation>Le fichier de configuration a été envoyé, </translation>
    </message>
    <message>
        <source>please wait ...</source>
        <translation>veuillez patienter...</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully, </source>
        <translation>Le fichier de réinitialisation du mot de passe a été envoyé, </translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Format de fichier incorrect.</translation>
    </message>
    <message>
        <source>Last Played</source>
        <translation>Dernière lecture</translation>
    </message>
    <message>
        <source>Not Selected</source>
        <translation>Non sélectionné</translation>
    </message>
</context>
<context>
    <name>DeviceTableBase</name>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Double-cliquez pour modifier.</translation>
    </message>
    <message>
        <source>Drag Item to left side to change Group.</source>
        <translation>Faites glisser l&apos;élément vers la gauche pour changer de groupe.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>DeviceTypeSelectDialog</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Configuration de l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Multiple device types have been detected. Please specify one device type.</source>
        <translation>Plusieurs types d&apos;appareils ont été détectés. Veuillez indiquer un type d&apos;appareil.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
</context>
<context>
    <name>DeviceUI</name>
    <message>
        <source>Add New Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nom de la salle</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Duplicate Device</source>
        <translation>Appareil en double</translation>
    </message>
    <message>
        <source>The device has been added before as below:</source>
        <translation>L&apos;appareil a déjà été ajouté comme suit :</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Add another one&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;AddAnother&quot; style=&quot;color: blue; text-decoration: none;&quot;&gt;+Ajouter un autre&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Create New Device</source>
        <translation>Créer un appareil</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Modifier l&apos;appareil</translation>
    </message>
    <message>
        <source>Duplicate Device Found</source>
        <translation>Appareil en double détecté</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>DuplicateListUI</name>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Fusionner les enregistrements en double</translation>
    </message>
    <message>
        <source>The following records have conflicting Group info. Please select the one you desire.</source>
        <translation>Les enregistrements suivants contiennent des informations de groupe contradictoires. Veuillez sélectionner celui que vous souhaitez.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nom de la salle</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ExportMenuButton</name>
    <message>
        <source>To HTML</source>
        <translation>En HTML</translation>
    </message>
    <message>
        <source>To CSV</source>
        <translation>En CSV</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateUI</name>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nom de la salle</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>On-Premises Update</source>
        <translation>Mise à jour locale</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selected : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnés : &lt;span style=&quot; font-weight:600;&quot;&gt;X&lt;/span&gt; / Y&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Mise à jour en ligne</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>Online Devices</source>
        <translation>Appareils en ligne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Update the firmware of %1 device(s) now?
The devices restart when the update is installed.</source>
        <translation>Mettre à jour le micrologiciel de %1 appareil(s) maintenant ?
Les appareils redémarrent une fois la mise à jour installée.</translation>
    </message>
    <message>
        <source>No device is checked.</source>
        <translation>Aucun appareil n&apos;est coché.</translation>
    </message>
</context>
<context>
    <name>GenConfigFile</name>
    <message>
        <source>Generate Configuration File</source>
        <translation>Générer un fichier de configuration</translation>
    </message>
    <message>
        <source>1. Which device type are you like to setup?</source>
        <translation>1. Quel type d&apos;appareil souhaitez-vous configurer ?</translation>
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
        <translation>2. La protection des paramètres est-elle activée sur votre appareil ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Current Settings Password:</source>
        <translation>Mot de passe actuel des paramètres :</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Edition:</source>
        <translation>Édition :</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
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
        <translation>Effacer le mot de passe des paramètres :</translation>
    </message>
    <message>
        <source>New Settings Password:</source>
        <translation>Nouveau mot de passe des paramètres :</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Activate the Wi-Fi &amp; Bluetooth:</source>
        <translation>Activer le Wi-Fi &amp; le Bluetooth :</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sécurité :</translation>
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
        <translation>SSID :</translation>
    </message>
    <message>
        <source>Identity:</source>
        <translation>Identité :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Screen-Cast Configuration</source>
        <translation>Configuration de la diffusion d&apos;écran</translation>
    </message>
    <message>
        <source>Google Cast:</source>
        <translation>Google Cast :</translation>
    </message>
    <message>
        <source>AirPlay:</source>
        <translation>AirPlay :</translation>
    </message>
    <message>
        <source>AirPlay Code:</source>
        <translation>Code AirPlay :</translation>
    </message>
    <message>
        <source>Miracast:</source>
        <translation>Miracast :</translation>
    </message>
    <message>
        <source>Miracast PIN:</source>
        <translation>Code PIN Miracast :</translation>
    </message>
    <message>
        <source>PIN Required:</source>
        <translation>Code PIN requis :</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Reporting Service:</source>
        <translation>Service de rapports :</translation>
    </message>
    <message>
        <source>Report Period:</source>
        <translation>Période de rapport :</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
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
        <translation>Numéro de port :</translation>
    </message>
    <message>
        <source>ZeloSign Cloud</source>
        <translation>ZeloSign Cloud</translation>
    </message>
    <message>
        <source>Cloud Service:</source>
        <translation>Service cloud :</translation>
    </message>
    <message>
        <source>Default Web Address (URL)</source>
        <translation>Adresse Web par défaut (URL)</translation>
    </message>
    <message>
        <source>Web Address (URL):</source>
        <translation>Adresse Web (URL) :</translation>
    </message>
    <message>
        <source>https://signage-cloud.invalid/</source>
        <translation>https://signage-cloud.invalid/</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>ID d&apos;organisation :</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>File Saved successfully.</source>
        <translation>Fichier enregistré.</translation>
    </message>
</context>
<context>
    <name>GroupActionsMenu</name>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Multiple Selection</source>
        <translation>Sélection multiple</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by Device Quantity</source>
        <translation>Trier par nombre d&apos;appareils</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Affichage en liste</translation>
    </message>
    <message>
        <source>Edit View</source>
        <translation>Modifier l&apos;affichage</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Afficher tous les éléments masqués</translation>
    </message>
</context>
<context>
    <name>GroupItemUI</name>
    <message>
        <source>Delete Group.</source>
        <translation>Supprimer le groupe.</translation>
    </message>
    <message>
        <source>Edit Group.</source>
        <translation>Modifier le groupe.</translation>
    </message>
</context>
<context>
    <name>GroupUI</name>
    <message>
        <source>Add New Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Device Filter</source>
        <translation>Filtre d&apos;appareils</translation>
    </message>
    <message>
        <source>Devices:</source>
        <translation>Appareils :</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nom de la salle</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>Devices of this Hub</source>
        <translation>Appareils de ce hub</translation>
    </message>
    <message>
        <source>Devices of other Hubs</source>
        <translation>Appareils des autres hubs</translation>
    </message>
    <message>
        <source>Unassigned Devices</source>
        <translation>Appareils non attribués</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Devices of this Group</source>
        <translation>Appareils de ce groupe</translation>
    </message>
    <message>
        <source>Devices of other Groups</source>
        <translation>Appareils des autres groupes</translation>
    </message>
    <message>
        <source>Create New Hub</source>
        <translation>Créer un hub</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Créer un groupe</translation>
    </message>
    <message>
        <source>Edit Hub</source>
        <translation>Modifier le hub</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Group Name field empty.</source>
        <translation>Le champ Nom du groupe est vide.</translation>
    </message>
    <message>
        <source>Group already exists.</source>
        <translation>Ce groupe existe déjà.</translation>
    </message>
</context>
<context>
    <name>Group_ComboBoxItemDelegate</name>
    <message>
        <source>Unassigned Devices</source>
        <translation>Appareils non attribués</translation>
    </message>
</context>
<context>
    <name>GroupedDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Group Operations</source>
        <translation>Opérations de groupe</translation>
    </message>
    <message>
        <source>Not sent: the settings password was refused.</source>
        <translation>Non envoyé : le mot de passe des paramètres a été refusé.</translation>
    </message>
    <message>
        <source>Not sent: the device cannot be reached.</source>
        <translation>Non envoyé : l&apos;appareil est injoignable.</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>No answer from the device.</source>
        <translation>Aucune réponse de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Bad File Format.</source>
        <translation>Format de fichier incorrect.</translation>
    </message>
</context>
<context>
    <name>InputPassword</name>
    <message>
        <source>Enter Password to Continue</source>
        <translation>Saisissez le mot de passe pour continuer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Les mots de passe ne peuvent pas être vides. Réessayer ?</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LocalUpgradeSelectDialog</name>
    <message>
        <source>Select File</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Browse&lt;/span&gt;&amp;quot; to select or &lt;span style=&quot; font-weight:600;&quot;&gt;drop&lt;/span&gt; the firmware package here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cliquez sur &amp;quot;&lt;span style=&quot; font-weight:600;&quot;&gt;Parcourir&lt;/span&gt;&amp;quot; pour sélectionner le package de micrologiciel ou &lt;span style=&quot; font-weight:600;&quot;&gt;déposez-le&lt;/span&gt; ici.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nom de la tâche</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package:</source>
        <translation>%1 appareil(s) seront mis à jour avec le package de micrologiciel suivant :</translation>
    </message>
    <message>
        <source>%1 device(s) will be updated to the following firmware package.</source>
        <translation>%1 appareil(s) seront mis à jour avec le package de micrologiciel suivant.</translation>
    </message>
    <message>
        <source>Applicable Model</source>
        <translation>Modèle compatible</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Extracting the firmware package...</source>
        <translation>Extraction du package de micrologiciel...</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
</context>
<context>
    <name>LogoUploader</name>
    <message>
        <source>Home Screen Config</source>
        <translation>Configuration de l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>(256, 256)</source>
        <translation>(256, 256)</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Cropped</source>
        <translation>Recadrée</translation>
    </message>
    <message>
        <source>Full Sized</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Lock Aspect Ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Open Image File</source>
        <translation>Ouvrir un fichier image</translation>
    </message>
    <message>
        <source>Image formats (*.png *.jpg *.jpeg)</source>
        <translation>Formats d&apos;image (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Image file is saved successfully.</source>
        <translation>Le fichier image a été enregistré.</translation>
    </message>
    <message>
        <source>Failed to save the image file.</source>
        <translation>Impossible d&apos;enregistrer le fichier image.</translation>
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
        <translation>Quitter</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Déconnecté.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Connecté.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Logo is uploaded successfully.</source>
        <translation>Le logo a été envoyé.</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Upload Reset Password File</source>
        <translation>Envoyer le fichier de réinitialisation du mot de passe</translation>
    </message>
    <message>
        <source>Password Reset File is uploaded successfully.</source>
        <translation>Le fichier de réinitialisation du mot de passe a été envoyé.</translation>
    </message>
    <message>
        <source>Upload Reset Password File is not allowed with online users.</source>
        <translation>L&apos;envoi du fichier de réinitialisation du mot de passe n&apos;est pas autorisé lorsque des utilisateurs sont en ligne.</translation>
    </message>
    <message>
        <source>Failed to upload Password Reset File.</source>
        <translation>Impossible d&apos;envoyer le fichier de réinitialisation du mot de passe.</translation>
    </message>
    <message>
        <source>Upload Configuration File</source>
        <translation>Envoyer le fichier de configuration</translation>
    </message>
    <message>
        <source>Configuration File is uploaded successfully.</source>
        <translation>Le fichier de configuration a été envoyé.</translation>
    </message>
    <message>
        <source>Upload Configuration File is not allowed with online users.</source>
        <translation>L&apos;envoi du fichier de configuration n&apos;est pas autorisé lorsque des utilisateurs sont en ligne.</translation>
    </message>
    <message>
        <source>Failed to upload Configuration File.</source>
        <translation>Impossible d&apos;envoyer le fichier de configuration.</translation>
    </message>
    <message>
        <source>Set Moderator</source>
        <translation>Définir le modérateur</translation>
    </message>
    <message>
        <source>Moderators are set successfully.</source>
        <translation>Les modérateurs ont été définis.</translation>
    </message>
    <message>
        <source>Failed to set moderators.</source>
        <translation>Impossible de définir les modérateurs.</translation>
    </message>
    <message>
        <source>Moderator settings are uploaded successfully.</source>
        <translation>Les paramètres des modérateurs ont été envoyés.</translation>
    </message>
    <message>
        <source>Failed to upload moderator settings.</source>
        <translation>Impossible d&apos;envoyer les paramètres des modérateurs.</translation>
    </message>
    <message>
        <source>Moderator settings are downloaded from the device successfully.</source>
        <translation>Les paramètres des modérateurs ont été téléchargés depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>Failed to download moderator settings.</source>
        <translation>Impossible de télécharger les paramètres des modérateurs.</translation>
    </message>
    <message>
        <source>Reset successfully.</source>
        <translation>Réinitialisation réussie.</translation>
    </message>
    <message>
        <source>Device Name is changed successfully.</source>
        <translation>Le nom de l&apos;appareil a été modifié.</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Réinitialisation complète</translation>
    </message>
    <message>
        <source>Failed to Full Restart.</source>
        <translation>Échec du redémarrage complet.</translation>
    </message>
    <message>
        <source>Quick Reset</source>
        <translation>Réinitialisation rapide</translation>
    </message>
    <message>
        <source>Failed to Quick Restart.</source>
        <translation>Échec du redémarrage rapide.</translation>
    </message>
    <message>
        <source>Failed to set Device Name.</source>
        <translation>Impossible de définir le nom de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Network is configured successfully.</source>
        <translation>Le réseau a été configuré.</translation>
    </message>
    <message>
        <source>Failed to configure WiFi.</source>
        <translation>Impossible de configurer le Wi-Fi.</translation>
    </message>
    <message>
        <source>Configuring WiFi, please wait ...</source>
        <translation>Configuration du Wi-Fi, veuillez patienter...</translation>
    </message>
    <message>
        <source>Password is changed successfully.</source>
        <translation>Le mot de passe a été modifié.</translation>
    </message>
    <message>
        <source>Failed to set Password.</source>
        <translation>Impossible de définir le mot de passe.</translation>
    </message>
    <message>
        <source>Password is removed successfully.</source>
        <translation>Le mot de passe a été supprimé.</translation>
    </message>
    <message>
        <source>Failed to remove Password.</source>
        <translation>Impossible de supprimer le mot de passe.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Password already exists.</source>
        <translation>Le mot de passe existe déjà.</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Display is configured successfully.</source>
        <translation>L&apos;affichage a été configuré.</translation>
    </message>
    <message>
        <source>Failed to configure Display.</source>
        <translation>Impossible de configurer l&apos;affichage.</translation>
    </message>
    <message>
        <source>Configuring Display, please wait ...</source>
        <translation>Configuration de l&apos;affichage, veuillez patienter...</translation>
    </message>
    <message>
        <source>Failed to connect to Upgrade Service.</source>
        <translation>Impossible de se connecter au service de mise à jour.</translation>
    </message>
    <message>
        <source>No permission.</source>
        <translation>Autorisation refusée.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong.</source>
        <translation>Désolé, une erreur s&apos;est produite.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Action canceled.</source>
        <translation>Action annulée.</translation>
    </message>
    <message>
        <source>Start synchronization.</source>
        <translation>Démarrage de la synchronisation.</translation>
    </message>
    <message>
        <source>Synchronization finished.</source>
        <translation>Synchronisation terminée.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Waiting for network connection...</source>
        <translation>En attente de la connexion réseau...</translation>
    </message>
    <message>
        <source>Moderator settings are removed successfully.</source>
        <translation>Les paramètres des modérateurs ont été supprimés.</translation>
    </message>
    <message>
        <source>Password doesn&apos;t match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>System is busy.</source>
        <translation>Le système est occupé.</translation>
    </message>
    <message>
        <source>Open Moderator Settings File</source>
        <translation>Ouvrir un fichier de paramètres des modérateurs</translation>
    </message>
    <message>
        <source>ZeloBeam Moderator Credentials (*.zbmc)</source>
        <translation>Identifiants de modérateur ZeloBeam (*.zbmc)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Lire le fichier</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Créer un fichier</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier :
%1</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Impossible de créer le fichier</translation>
    </message>
    <message>
        <source>Save Log file</source>
        <translation>Enregistrer le fichier journal</translation>
    </message>
    <message>
        <source>*.log</source>
        <translation>*.log</translation>
    </message>
    <message>
        <source>Zelo Auto Configuration File (*.xml)</source>
        <translation>Fichier de configuration automatique Zelo (*.xml)</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binaire (*.bin)</translation>
    </message>
    <message>
        <source>Login successfully</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Login timeout, please check the network settings</source>
        <translation>Délai de connexion dépassé, veuillez vérifier les paramètres réseau</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Password must be between 8-12 characters, and must contain an uppercase letter (A-Z), a lowercase letter (a-z) and a number (0-9).</source>
        <translation>Le mot de passe doit comporter entre 8 et 12 caractères et contenir une majuscule (A-Z), une minuscule (a-z) et un chiffre (0-9).</translation>
    </message>
    <message>
        <source>Passwords can&apos;t be empty. Try again?</source>
        <translation>Les mots de passe ne peuvent pas être vides. Réessayer ?</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Adresse MAC Wi-Fi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Adresse MAC LAN</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Failed to sync data with the Backend Server</source>
        <translation>Impossible de synchroniser les données avec le serveur principal</translation>
    </message>
    <message>
        <source>Change pincode setting is not allowed for online users</source>
        <translation>La modification du code PIN n&apos;est pas autorisée lorsque des utilisateurs sont en ligne</translation>
    </message>
    <message>
        <source>Failed to connect to the Backend Server</source>
        <translation>Impossible de se connecter au serveur principal</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Erreur d&apos;authentification</translation>
    </message>
    <message>
        <source>You must restart the program to apply these changes.</source>
        <translation>Vous devez redémarrer le programme pour appliquer ces modifications.</translation>
    </message>
    <message>
        <source>Group Name must NOT contains &quot;|&quot; character</source>
        <translation>Le nom du groupe ne doit PAS contenir le caractère « | »</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Cliquez pour modifier</translation>
    </message>
    <message>
        <source>User Name can&apos;t be empty</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide</translation>
    </message>
    <message>
        <source>IP address is incorrect. Please enter again.</source>
        <translation>Adresse IP incorrecte. Veuillez la saisir à nouveau.</translation>
    </message>
    <message>
        <source>Invalid access</source>
        <translation>Accès non valide</translation>
    </message>
    <message>
        <source>You must restart the program and login again</source>
        <translation>Vous devez redémarrer le programme et vous reconnecter</translation>
    </message>
    <message>
        <source>Data Conflict</source>
        <translation>Conflit de données</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Activer le serveur de base de données</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>%1 Zelo. All rights reserved.</source>
        <translation>%1 Zelo. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Veuillez sélectionner au moins un jour.</translation>
    </message>
    <message>
        <source>Turn-on time should be ahead of turn-off time.</source>
        <translation>L&apos;heure d&apos;allumage doit précéder l&apos;heure d&apos;extinction.</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Minuterie de veille</translation>
    </message>
    <message>
        <source>DB Server Access Mode</source>
        <translation>Mode d&apos;accès au serveur de base de données</translation>
    </message>
    <message>
        <source>Someone is connecting to the device. Please try again when nobody is online.</source>
        <translation>Quelqu&apos;un est connecté à l&apos;appareil. Veuillez réessayer lorsque personne n&apos;est en ligne.</translation>
    </message>
    <message>
        <source>Sleep Timer has been set up  successfully.</source>
        <translation>La minuterie de veille a été configurée.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>En cours.</translation>
    </message>
    <message>
        <source>Device is asleep. Please try again after device is awake.</source>
        <translation>L&apos;appareil est en veille. Veuillez réessayer lorsque l&apos;appareil sera sorti de veille.</translation>
    </message>
    <message>
        <source>SSID can&apos;t be empty</source>
        <translation>Le SSID ne peut pas être vide</translation>
    </message>
    <message>
        <source>SSID is too long</source>
        <translation>Le SSID est trop long</translation>
    </message>
    <message>
        <source>Password must have at least %1 characters</source>
        <translation>Le mot de passe doit comporter au moins %1 caractères</translation>
    </message>
    <message>
        <source>Try again?</source>
        <translation>Réessayer ?</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>Password is entered incorrectly three times.</source>
        <translation>Le mot de passe a été saisi incorrectement trois fois.</translation>
    </message>
    <message>
        <source>Configure Protection</source>
        <translation>Configurer la protection</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Désactiver la protection</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Activer la protection</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Conserver en local</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Slideshow Configuration</source>
        <translation>Configuration du diaporama</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 is sleeping</source>
        <translation>%1 est en veille</translation>
    </message>
    <message>
        <source>%1 is online</source>
        <translation>%1 est en ligne</translation>
    </message>
    <message>
        <source>%1 is offline</source>
        <translation>%1 est hors ligne</translation>
    </message>
    <message>
        <source>Double click to turn on the display</source>
        <translation>Double-cliquez pour allumer l&apos;écran</translation>
    </message>
    <message>
        <source>Double click to turn off the display</source>
        <translation>Double-cliquez pour éteindre l&apos;écran</translation>
    </message>
    <message>
        <source>Do you want to turn on the display for %1?</source>
        <translation>Voulez-vous allumer l&apos;écran de %1 ?</translation>
    </message>
    <message>
        <source>Do you want to turn off the display for %1?</source>
        <translation>Voulez-vous éteindre l&apos;écran de %1 ?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Settings Protection Enabled</source>
        <translation>Protection des paramètres activée</translation>
    </message>
    <message>
        <source>Settings Protection Disabled</source>
        <translation>Protection des paramètres désactivée</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Corporate</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Your software needs to be upgraded to work with this Zelo device.</source>
        <translation>Votre logiciel doit être mis à jour pour fonctionner avec cet appareil Zelo.</translation>
    </message>
    <message>
        <source>Configure WiFi</source>
        <translation>Configurer le Wi-Fi</translation>
    </message>
    <message>
        <source>Please turn on WiFi before configuring</source>
        <translation>Veuillez activer le Wi-Fi avant la configuration</translation>
    </message>
    <message>
        <source>Turn on WiFi</source>
        <translation>Activer le Wi-Fi</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Désactiver le Wi-Fi</translation>
    </message>
    <message>
        <source>Open Routing Config File</source>
        <translation>Ouvrir un fichier de configuration du routage</translation>
    </message>
    <message>
        <source>Routing Config File is opened succesfully.</source>
        <translation>Le fichier de configuration du routage a été ouvert.</translation>
    </message>
    <message>
        <source>ZeloBeam Routing Config (*.zbrc)</source>
        <translation>Configuration du routage ZeloBeam (*.zbrc)</translation>
    </message>
    <message>
        <source>Save Routing Config File</source>
        <translation>Enregistrer le fichier de configuration du routage</translation>
    </message>
    <message>
        <source>Routing status retrieving...</source>
        <translation>Récupération de l&apos;état du routage...</translation>
    </message>
    <message>
        <source>Routing status retrieve failed.</source>
        <translation>Échec de la récupération de l&apos;état du routage.</translation>
    </message>
    <message>
        <source>Failed to load from device.</source>
        <translation>Échec du chargement depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>Failed to restore device default.</source>
        <translation>Échec de la restauration des valeurs par défaut de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Upload Failed.</source>
        <translation>Échec de l&apos;envoi.</translation>
    </message>
    <message>
        <source>Upload Routing Config File</source>
        <translation>Envoyer le fichier de configuration du routage</translation>
    </message>
    <message>
        <source>Group Options Menu</source>
        <translation>Menu des options de groupe</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 Groups Selected</source>
        <translation>%1 groupes sélectionnés</translation>
    </message>
    <message>
        <source>Double Click to Edit.</source>
        <translation>Double-cliquez pour modifier.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel All Hidden</source>
        <translation>Afficher tous les éléments masqués</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Discard Duplicate Devices</source>
        <translation>Ignorer les appareils en double</translation>
    </message>
    <message>
        <source>No duplicate device found</source>
        <translation>Aucun appareil en double trouvé</translation>
    </message>
    <message>
        <source>%1 duplicate device(s) found</source>
        <translation>%1 appareil(s) en double trouvé(s)</translation>
    </message>
    <message>
        <source>Push Firmware</source>
        <translation>Déployer le micrologiciel</translation>
    </message>
    <message>
        <source>Keeping the temporary files will eliminate the need to extract this firmware package again. Do you want to keep them?</source>
        <translation>Conserver les fichiers temporaires évitera d&apos;extraire à nouveau ce package de micrologiciel. Voulez-vous les conserver ?</translation>
    </message>
    <message>
        <source>Are you sure to cancel the firmware update?
Cancellation will not affect any in-progress updates.</source>
        <translation>Voulez-vous vraiment annuler la mise à jour du micrologiciel ?
L&apos;annulation n&apos;affectera pas les mises à jour en cours.</translation>
    </message>
    <message>
        <source>Zelo Upgrade Package (*.zpkg)</source>
        <translation>Package de mise à jour Zelo (*.zpkg)</translation>
    </message>
    <message>
        <source>Exceeded maximum 1000 quantity of updating devices, please try again.</source>
        <translation>Le nombre maximal de 1000 appareils à mettre à jour a été dépassé, veuillez réessayer.</translation>
    </message>
    <message>
        <source>The selected file is an invalid firmware package. Please select again.</source>
        <translation>Le fichier sélectionné n&apos;est pas un package de micrologiciel valide. Veuillez en sélectionner un autre.</translation>
    </message>
    <message>
        <source>Updating %1 device(s) to version %2</source>
        <translation>Mise à jour de %1 appareil(s) vers la version %2</translation>
    </message>
    <message>
        <source>%1 device(s) are updated successfully.</source>
        <translation>%1 appareil(s) ont été mis à jour.</translation>
    </message>
    <message>
        <source>Verifying the firmware package.</source>
        <translation>Vérification du package de micrologiciel.</translation>
    </message>
    <message>
        <source>Firmware update in progress...</source>
        <translation>Mise à jour du micrologiciel en cours...</translation>
    </message>
    <message>
        <source>Firmware update completed successfully.</source>
        <translation>La mise à jour du micrologiciel a réussi.</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Échec de la mise à jour du micrologiciel.</translation>
    </message>
    <message>
        <source>The firmware package is incompatible with the device.</source>
        <translation>Le package de micrologiciel n&apos;est pas compatible avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>Failed to connect to device.</source>
        <translation>Impossible de se connecter à l&apos;appareil.</translation>
    </message>
    <message>
        <source>The firmware package is corrupted or invalid.</source>
        <translation>Le package de micrologiciel est endommagé ou non valide.</translation>
    </message>
    <message>
        <source>Failed to start firmware update.</source>
        <translation>Impossible de démarrer la mise à jour du micrologiciel.</translation>
    </message>
    <message>
        <source>Failed to cancel firmware update.</source>
        <translation>Impossible d&apos;annuler la mise à jour du micrologiciel.</translation>
    </message>
    <message>
        <source>Failed to complete firmware update.</source>
        <translation>Impossible de terminer la mise à jour du micrologiciel.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>Failed to write to your computer storage.</source>
        <translation>Impossible d&apos;écrire sur le stockage de votre ordinateur.</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>Espace disque insuffisant.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Does your device have Settings Lock Enabled?</source>
        <translation>Le verrouillage des paramètres est-il activé sur votre appareil ?</translation>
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
        <translation>Liste des hubs</translation>
    </message>
    <message>
        <source>ZP Live Session</source>
        <translation>Session ZP Live</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Arrêter la session</translation>
    </message>
    <message>
        <source>Please select a source to start ZP Live Session</source>
        <translation>Veuillez sélectionner une source pour démarrer la session ZP Live</translation>
    </message>
    <message>
        <source>Data on Fleet Console and the devices indicates conflicting Hub configuration.</source>
        <translation>Les données de Fleet Console et des appareils indiquent une configuration de hub contradictoire.</translation>
    </message>
    <message>
        <source>Failed to start Session</source>
        <translation>Impossible de démarrer la session</translation>
    </message>
    <message>
        <source>Failed to stop Session</source>
        <translation>Impossible d&apos;arrêter la session</translation>
    </message>
    <message>
        <source>Failed to update Hub</source>
        <translation>Impossible de mettre à jour le hub</translation>
    </message>
    <message>
        <source>Double click to set Moderator</source>
        <translation>Double-cliquez pour définir le modérateur</translation>
    </message>
    <message>
        <source>Double click to set source of ZP Live Session</source>
        <translation>Double-cliquez pour définir la source de la session ZP Live</translation>
    </message>
    <message>
        <source>Merge Duplicated Records</source>
        <translation>Fusionner les enregistrements en double</translation>
    </message>
    <message>
        <source>%1 duplicated record(s) are found, Do you want to merge them?</source>
        <translation>%1 enregistrement(s) en double trouvé(s). Voulez-vous les fusionner ?</translation>
    </message>
    <message>
        <source>No duplicated record(s) are found.</source>
        <translation>Aucun enregistrement en double trouvé.</translation>
    </message>
    <message>
        <source>Duplicated record(s) are merged successfully.</source>
        <translation>Les enregistrements en double ont été fusionnés.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Invalid Organization ID</source>
        <translation>ID d&apos;organisation non valide</translation>
    </message>
    <message>
        <source>Password must be between 4 to 12 characters, and contain letters, numbers or symbols.</source>
        <translation>Le mot de passe doit comporter entre 4 et 12 caractères et contenir des lettres, des chiffres ou des symboles.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Online Users</source>
        <translation>Utilisateurs en ligne</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Device is added successfully</source>
        <translation>L&apos;appareil a été ajouté</translation>
    </message>
    <message>
        <source>Device is replaced successfully</source>
        <translation>L&apos;appareil a été remplacé</translation>
    </message>
    <message>
        <source>Not enough space in device storage</source>
        <translation>Espace de stockage insuffisant sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Failed to add device</source>
        <translation>Impossible d&apos;ajouter l&apos;appareil</translation>
    </message>
    <message>
        <source>Failed to replace device</source>
        <translation>Impossible de remplacer l&apos;appareil</translation>
    </message>
    <message>
        <source>In-use : %1 User(s)</source>
        <translation>Utilisé : %1 utilisateur(s)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Please use ZeloSign Cloud to manage signage features of this device.</source>
        <translation>Veuillez utiliser ZeloSign Cloud pour gérer les fonctions d&apos;affichage dynamique de cet appareil.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Firmware update is in progress. Please wait for its completion.</source>
        <translation>Une mise à jour du micrologiciel est en cours. Veuillez patienter jusqu&apos;à ce qu&apos;elle soit terminée.</translation>
    </message>
    <message>
        <source>Restart ZeloBeam</source>
        <translation>Redémarrer ZeloBeam</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Reboot Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Daily Auto-Reboot</source>
        <translation>Redémarrage automatique quotidien</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Failed to load file</source>
        <translation>Impossible de charger le fichier</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Fichier enregistré.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Impossible d&apos;enregistrer le fichier.</translation>
    </message>
    <message>
        <source>Zelo Fleet Console Device List (*.xml)</source>
        <translation>Liste d&apos;appareils Zelo Fleet Console (*.xml)</translation>
    </message>
    <message>
        <source>Import Device List</source>
        <translation>Importer une liste d&apos;appareils</translation>
    </message>
    <message>
        <source>Export Device List</source>
        <translation>Exporter la liste d&apos;appareils</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 device(s) are imported successfully.</source>
        <translation>%1 appareil(s) ont été importés.</translation>
    </message>
    <message>
        <source>%1 device(s) are skipped due to duplications.</source>
        <translation>%1 appareil(s) ont été ignorés car ils existent déjà.</translation>
    </message>
    <message>
        <source>Failed to import existing devices.</source>
        <translation>Impossible d&apos;importer les appareils existants.</translation>
    </message>
    <message>
        <source>Failed to import due to errors in the device file.</source>
        <translation>Échec de l&apos;importation en raison d&apos;erreurs dans le fichier d&apos;appareils.</translation>
    </message>
    <message>
        <source>%1 device(s) are exported successfully.</source>
        <translation>%1 appareil(s) ont été exportés.</translation>
    </message>
    <message>
        <source>Blue Light Filter</source>
        <translation>Filtre de lumière bleue</translation>
    </message>
    <message>
        <source>Configure Home Screen</source>
        <translation>Configurer l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Configure Background</source>
        <translation>Configurer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Home Screen Configuration</source>
        <translation>Configuration de l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Background images: upload in progress</source>
        <translation>Images d&apos;arrière-plan : envoi en cours</translation>
    </message>
    <message>
        <source>Wound you like to cancel the upload?</source>
        <translation>Voulez-vous annuler l&apos;envoi ?</translation>
    </message>
    <message>
        <source>If you want to apply another settings, please wait util the current upload is done.</source>
        <translation>Pour appliquer d&apos;autres paramètres, veuillez attendre la fin de l&apos;envoi en cours.</translation>
    </message>
    <message>
        <source>Wound you like to cancel current upload and make a new settings?</source>
        <translation>Voulez-vous annuler l&apos;envoi en cours et définir de nouveaux paramètres ?</translation>
    </message>
    <message>
        <source>Please enter password to get more Signage information</source>
        <translation>Veuillez saisir le mot de passe pour obtenir plus d&apos;informations sur l&apos;affichage dynamique</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <source>Device is offline.</source>
        <translation>L&apos;appareil est hors ligne.</translation>
    </message>
    <message>
        <source>The Device is locked</source>
        <translation>L&apos;appareil est verrouillé</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Recommanded dimensions: %1</source>
        <translation>Dimensions recommandées : %1</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Please make sure RS232 cable is installed properly between the OPS module and the LCD panel.</source>
        <translation>Veuillez vérifier que le câble RS232 est correctement branché entre le module OPS et l&apos;écran LCD.</translation>
    </message>
    <message>
        <source>RFID Login</source>
        <translation>Connexion RFID</translation>
    </message>
    <message>
        <source>Set RFID Login</source>
        <translation>Définir la connexion RFID</translation>
    </message>
    <message>
        <source>Duplicate tag ID.</source>
        <translation>ID de badge en double.</translation>
    </message>
    <message>
        <source>Plug in your RFID reader. If you have installed before please replug in again.</source>
        <translation>Branchez votre lecteur RFID. S&apos;il était déjà installé, veuillez le débrancher puis le rebrancher.</translation>
    </message>
    <message>
        <source>Detecting the RFID reader ...</source>
        <translation>Détection du lecteur RFID...</translation>
    </message>
    <message>
        <source>Following device will be submitted</source>
        <translation>L&apos;appareil suivant va être soumis</translation>
    </message>
    <message>
        <source>The following device already existed</source>
        <translation>L&apos;appareil suivant existe déjà</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Download is completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>%1 record(s) are imported successfully.</source>
        <translation>%1 enregistrement(s) ont été importés.</translation>
    </message>
    <message>
        <source>%1 record(s) are skipped due to duplications.</source>
        <translation>%1 enregistrement(s) ont été ignorés car ils existent déjà.</translation>
    </message>
    <message>
        <source>No available records found.</source>
        <translation>Aucun enregistrement disponible.</translation>
    </message>
    <message>
        <source>This would replace all current lists and be unable to recover. Are you sure to continue?</source>
        <translation>Cette opération remplacera toutes les listes actuelles de façon irréversible. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Are you sure to remove all current RFID login list?</source>
        <translation>Voulez-vous vraiment supprimer toute la liste de connexion RFID actuelle ?</translation>
    </message>
    <message>
        <source>Are you sure to clear all RFID data and reader(s) from all devices?</source>
        <translation>Voulez-vous vraiment effacer toutes les données RFID et tous les lecteurs de tous les appareils ?</translation>
    </message>
    <message>
        <source>Please add the RFID reader.</source>
        <translation>Veuillez ajouter le lecteur RFID.</translation>
    </message>
    <message>
        <source>Update to device</source>
        <translation>Mettre à jour sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Failed to export the RFID login list.</source>
        <translation>Impossible d&apos;exporter la liste de connexion RFID.</translation>
    </message>
    <message>
        <source>Failed to remove the RFID login list.</source>
        <translation>Impossible de supprimer la liste de connexion RFID.</translation>
    </message>
    <message>
        <source>Failed to clear device(s).</source>
        <translation>Impossible d&apos;effacer les appareils.</translation>
    </message>
    <message>
        <source>Failed to update device(s).</source>
        <translation>Impossible de mettre à jour les appareils.</translation>
    </message>
    <message>
        <source>The RFID tag ID can not be empty.</source>
        <translation>L&apos;ID de badge RFID ne peut pas être vide.</translation>
    </message>
    <message>
        <source>The above list is allowed to lock or unlock screen with the RFID Reader.</source>
        <translation>La liste ci-dessus est autorisée à verrouiller ou déverrouiller l&apos;écran avec le lecteur RFID.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Message cannot be empty.</source>
        <translation>Le message ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nom de la salle</translation>
    </message>
    <message>
        <source>No password</source>
        <translation>Aucun mot de passe</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <translation>Verrouillage de l&apos;écran</translation>
    </message>
    <message>
        <source>Room name can not be empty.</source>
        <translation>Le nom de la salle ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Device Name field is empty.</source>
        <translation>Le champ Nom de l&apos;appareil est vide.</translation>
    </message>
    <message>
        <source>IP Address already exists.</source>
        <translation>L&apos;adresse IP existe déjà.</translation>
    </message>
    <message>
        <source>Configure Screen Lock</source>
        <translation>Configurer le verrouillage de l&apos;écran</translation>
    </message>
    <message>
        <source>Applying sleep timer settings may turn off autoplay, do you want to continue?</source>
        <translation>L&apos;application des paramètres de la minuterie de veille peut désactiver la lecture automatique. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Applying autoplay settings may turn off the sleep timer feature, do you want to continue?</source>
        <translation>L&apos;application des paramètres de lecture automatique peut désactiver la minuterie de veille. Voulez-vous continuer ?</translation>
    </message>
</context>
<context>
    <name>ModeratorCredentialsUI</name>
    <message>
        <source>Load ...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Charger depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>Remove (Device Side)</source>
        <translation>Supprimer (côté appareil)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>RFID Login List</source>
        <translation>Liste de connexion RFID</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>This device does not support RFID login lists.</source>
        <translation>Cet appareil ne prend pas en charge les listes de connexion RFID.</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID du fabricant</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID du produit</translation>
    </message>
    <message>
        <source>Tag ID</source>
        <translation>ID de badge</translation>
    </message>
    <message>
        <source>Moderator Credentials</source>
        <translation>Identifiants de modérateur</translation>
    </message>
    <message>
        <source>%1 saved line(s) could not be read; the old lists are kept as .bak files.</source>
        <translation>%1 ligne(s) enregistrée(s) n&apos;ont pas pu être lues ; les anciennes listes sont conservées dans des fichiers .bak.</translation>
    </message>
    <message>
        <source>Save Moderator Settings</source>
        <translation>Enregistrer les paramètres des modérateurs</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Écrire le fichier</translation>
    </message>
    <message>
        <source>Moderator settings are saved successfully.</source>
        <translation>Les paramètres des modérateurs ont été enregistrés.</translation>
    </message>
    <message>
        <source>%1 line(s) could not be read.</source>
        <translation>%1 ligne(s) n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Moderator settings are opened successfully.</source>
        <translation>Les paramètres des modérateurs ont été ouverts.</translation>
    </message>
    <message>
        <source>Commas and line breaks cannot be stored in the list.</source>
        <translation>Les virgules et les sauts de ligne ne peuvent pas être enregistrés dans la liste.</translation>
    </message>
    <message>
        <source>Password should have 4 ~ 24 characters or digits.</source>
        <translation>Le mot de passe doit comporter de 4 à 24 lettres ou chiffres.</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Not sent to: %1</source>
        <translation>Non envoyé à : %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System Preferences</source>
        <translation>Préférences système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Fleet Console</source>
        <translation>Fleet Console</translation>
    </message>
    <message>
        <source>Port Number:</source>
        <translation>Numéro de port :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset to Default Value.</source>
        <translation>Rétablir la valeur par défaut.</translation>
    </message>
    <message>
        <source>Auto IP Correction by Device Discovery</source>
        <translation>Correction automatique de l&apos;IP par la recherche d&apos;appareils</translation>
    </message>
    <message>
        <source>DB Server</source>
        <translation>Serveur de base de données</translation>
    </message>
    <message>
        <source>Enable DB Server</source>
        <translation>Activer le serveur de base de données</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP :</translation>
    </message>
    <message>
        <source>(Default port : 8080)</source>
        <translation>(Port par défaut : 8080)</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Se connecter en tant qu&apos;utilisateur actuel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>RESTfulReq</name>
    <message>
        <source>The value of %1 cannot contain the character &quot;&amp;&quot;.</source>
        <translation>La valeur de %1 ne peut pas contenir le caractère « &amp; ».</translation>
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
        <translation>Recherche des appareils Zelo qui envoient des rapports à cet ordinateur...</translation>
    </message>
    <message>
        <source>Note:&quot;Reporting Service&quot; on Zelo devices should be enabled properly.</source>
        <translation>Remarque : le « Service de rapports » doit être correctement activé sur les appareils Zelo.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>WIFI Mac Address</source>
        <translation>Adresse MAC Wi-Fi</translation>
    </message>
    <message>
        <source>LAN Mac Address</source>
        <translation>Adresse MAC LAN</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>Mode Wi-Fi</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WIFI IP Address</source>
        <translation>Adresse IP Wi-Fi</translation>
    </message>
    <message>
        <source>LAN IP Address</source>
        <translation>Adresse IP LAN</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be written.</source>
        <translation>Impossible d&apos;écrire le fichier « %1 ».</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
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
        <translation>Redémarrage automatique quotidien</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Reboot daily at</source>
        <translation>Redémarrer tous les jours à</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RfidCredentialsActionsMenu</name>
    <message>
        <source>Import from ...</source>
        <translation>Importer depuis...</translation>
    </message>
    <message>
        <source>Load from device</source>
        <translation>Charger depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>Export to ...</source>
        <translation>Exporter vers...</translation>
    </message>
    <message>
        <source>Remove login list</source>
        <translation>Supprimer la liste de connexion</translation>
    </message>
    <message>
        <source>Clear device</source>
        <translation>Effacer l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>RfidReaderActionsButton</name>
    <message>
        <source>RFID Readers </source>
        <translation>Lecteurs RFID </translation>
    </message>
    <message>
        <source>New RFID Reader</source>
        <translation>Nouveau lecteur RFID</translation>
    </message>
</context>
<context>
    <name>RoutingTableConfig</name>
    <message>
        <source>Network Routing</source>
        <translation>Routage réseau</translation>
    </message>
    <message>
        <source>Load ...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Load From Device</source>
        <translation>Charger depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>Restore Device Default</source>
        <translation>Restaurer les valeurs par défaut de l&apos;appareil</translation>
    </message>
    <message>
        <source>Remove Rules</source>
        <translation>Supprimer des règles</translation>
    </message>
    <message>
        <source>Add Rules</source>
        <translation>Ajouter des règles</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>System Console Output</source>
        <translation>Sortie de la console système</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Do you want to save the changes?</source>
        <translation>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>Écrire le fichier</translation>
    </message>
    <message>
        <source>Routing Config File is saved successfully.</source>
        <translation>Le fichier de configuration du routage a été enregistré.</translation>
    </message>
</context>
<context>
    <name>SetPassword</name>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SetSettingsProtection</name>
    <message>
        <source>Settings Protection</source>
        <translation>Protection des paramètres</translation>
    </message>
    <message>
        <source>Disable Protection</source>
        <translation>Désactiver la protection</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Activer la protection</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Comfirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Configuration de l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Show Global Status</source>
        <translation>Afficher l&apos;état global</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Unassigned Device</source>
        <translation>Appareil non attribué</translation>
    </message>
    <message>
        <source>Group List</source>
        <translation>Liste des groupes</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Shown in full screen</source>
        <translation>Affiché en plein écran</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Préchargement</translation>
    </message>
    <message>
        <source>Video 1: Product Introduction</source>
        <translation>Vidéo 1 : présentation du produit</translation>
    </message>
    <message>
        <source>Video 2: Setup Guide</source>
        <translation>Vidéo 2 : guide d&apos;installation</translation>
    </message>
    <message>
        <source>Picture 1: Overview</source>
        <translation>Image 1 : vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Picture 2: First time using ZeloARC </source>
        <translation>Image 2 : première utilisation de ZeloARC </translation>
    </message>
    <message>
        <source>Picture 3: Joining the meeting</source>
        <translation>Image 3 : rejoindre la réunion</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>Flux vidéo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Name / URL</source>
        <translation>Nom / URL</translation>
    </message>
    <message>
        <source> Duration </source>
        <translation> Durée </translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</source>
        <translation>Formats de fichier pris en charge (*.png *.jpg *.jpeg *.bmp *.mp4 *.wmv *.3gp)</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Couldn&apos;t open index.xml</source>
        <translation>Impossible d&apos;ouvrir index.xml</translation>
    </message>
    <message>
        <source>Copying File</source>
        <translation>Copie du fichier</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>File Transfer Progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Réussis :</translation>
    </message>
    <message>
        <source>Fail:</source>
        <translation>Échecs :</translation>
    </message>
    <message>
        <source>Cancel:</source>
        <translation>Annulés :</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Device Discovery</source>
        <translation>Recherche d&apos;appareils</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>ZP Live Hub</source>
        <translation>ZP Live Hub</translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation>Annonce</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>VerInfo</source>
        <translation>VerInfo</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>There&apos;s a new version of this app available.</source>
        <translation>Une nouvelle version de cette application est disponible.</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>A newer version of ZeloDesk is available:</source>
        <translation>Une nouvelle version de ZeloDesk est disponible :</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>is downloaded.</source>
        <translation>a été téléchargé.</translation>
    </message>
    <message>
        <source>Click on Install to install this new software.</source>
        <translation>Cliquez sur Installer pour installer ce nouveau logiciel.</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Installation will stop your current ZDK. Do you want to continue?</source>
        <translation>L&apos;installation va arrêter votre ZDK actuel. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>Are you sure you want to abort the software upgrade?</source>
        <translation>Voulez-vous vraiment interrompre la mise à jour du logiciel ?</translation>
    </message>
</context>
<context>
    <name>UploadConfigConfirm</name>
    <message>
        <source>Forget Password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Please contact the manufacturer for a password reset file (ZeloPasswordReset.bin).</source>
        <translation>Veuillez contacter le fabricant pour obtenir un fichier de réinitialisation du mot de passe (ZeloPasswordReset.bin).</translation>
    </message>
    <message>
        <source>Click the Reset button below to upload the ZeloPasswordReset.bin file to reset the password.</source>
        <translation>Cliquez sur le bouton Réinitialiser ci-dessous pour envoyer le fichier ZeloPasswordReset.bin et réinitialiser le mot de passe.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Gestionnaire d&apos;appareils</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>DB Server data access</source>
        <translation>Accès aux données du serveur de base de données</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>Exclusif</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToIndependentUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Configurer le Wi-Fi</translation>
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
        <translation>Activer le point d&apos;accès Wi-Fi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Activer le routage LAN-Wi-Fi-point d&apos;accès</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Se connecter au Wi-Fi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WiFiConnectToUI</name>
    <message>
        <source>Configure WiFi</source>
        <translation>Configurer le Wi-Fi</translation>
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
        <translation>Mode Miracast</translation>
    </message>
    <message>
        <source>Enable WiFi Hotspot</source>
        <translation>Activer le point d&apos;accès Wi-Fi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Enable LAN-WiFi-Hotspot routing</source>
        <translation>Activer le routage LAN-Wi-Fi-point d&apos;accès</translation>
    </message>
    <message>
        <source>font-size: 11px;</source>
        <translation>font-size: 11px;</translation>
    </message>
    <message>
        <source>Connect to WiFi</source>
        <translation>Se connecter au Wi-Fi</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Use Hotspot if connection fails</source>
        <translation>Utiliser le point d&apos;accès en cas d&apos;échec de la connexion</translation>
    </message>
    <message>
        <source>QLabel{color: red;}</source>
        <translation>QLabel{color: red;}</translation>
    </message>
    <message>
        <source>Turn off WiFi</source>
        <translation>Désactiver le Wi-Fi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Do you want to exit this program?
</source>
        <translation>Voulez-vous quitter ce programme ?
</translation>
    </message>
</context>
<context>
    <name>ZpAlertConfigDialog</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>De gauche à droite</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>0/512</source>
        <translation>0/512</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ZpAlertUI</name>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nom de la salle</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Some saved announcements could not be read. Saving keeps a copy of the file.</source>
        <translation>Certaines annonces enregistrées n&apos;ont pas pu être lues. L&apos;enregistrement conserve une copie du fichier.</translation>
    </message>
</context>
<context>
    <name>ZpLiveHubDeviceListUI</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Arrêter la session</translation>
    </message>
    <message>
        <source>Master Unit</source>
        <translation>Unité principale</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Mirroring</source>
        <translation>Mise en miroir</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nom de la salle</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>ZpLiveStartSelection</name>
    <message>
        <source>ZP Live Mirroring</source>
        <translation>Mise en miroir ZP Live</translation>
    </message>
</context>
<context>
    <name>__ModeratorCredentialsUI::_RfidReaderActionsWidget</name>
    <message>
        <source>New RFID Reader</source>
        <translation>Nouveau lecteur RFID</translation>
    </message>
</context>
<context>
    <name>__MyTableWidget::_ColumnViewHandler</name>
    <message>
        <source>List View</source>
        <translation>Affichage en liste</translation>
    </message>
</context>
<context>
    <name>audioconfig</name>
    <message>
        <source>Audio Output</source>
        <translation>Sortie audio</translation>
    </message>
    <message>
        <source>Auto Detection</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>USB Speaker</source>
        <translation>Haut-parleur USB</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Panel Speaker</source>
        <translation>Haut-parleur de l&apos;écran</translation>
    </message>
    <message>
        <source>Bluetooth Speaker</source>
        <translation>Haut-parleur Bluetooth</translation>
    </message>
    <message>
        <source>Line out</source>
        <translation>Sortie ligne</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Fréquence d&apos;échantillonnage audio</translation>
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
        <translation>Minuterie de veille</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Allumage :</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Extinction :</translation>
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
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nom de la salle</translation>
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
        <translation>ID de réunion</translation>
    </message>
    <message>
        <source>OWNCONF</source>
        <translation>OWNCONF</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Native Mirroring Info</source>
        <translation>Infos de mise en miroir native</translation>
    </message>
    <message>
        <source>Signage Info</source>
        <translation>Infos d&apos;affichage dynamique</translation>
    </message>
    <message>
        <source>How-to Present</source>
        <translation>Comment présenter</translation>
    </message>
    <message>
        <source>Kickstick Dongle</source>
        <translation>Kickstick Dongle</translation>
    </message>
    <message>
        <source>ZeloBeam App</source>
        <translation>Application ZeloBeam</translation>
    </message>
    <message>
        <source>Using web browser</source>
        <translation>Avec un navigateur Web</translation>
    </message>
    <message>
        <source>Native mirroring</source>
        <translation>Mise en miroir native</translation>
    </message>
    <message>
        <source>OWNCONF Info</source>
        <translation>Infos OWNCONF</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Background Images</source>
        <translation>Images d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Jour(s)</translation>
    </message>
    <message>
        <source>(Recommanded Size: 3840x2160 pixels)</source>
        <translation>(Taille recommandée : 3840x2160 pixels)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>homescreenconfig::homescreenconfig</name>
    <message>
        <source>Open Files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>Supported file formats (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Formats de fichier pris en charge (*.png *.jpg *.jpeg *.bmp)</translation>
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
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Login as current user</source>
        <translation>Se connecter en tant qu&apos;utilisateur actuel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The user name or the password is wrong</source>
        <translation>Le nom d&apos;utilisateur ou le mot de passe est incorrect</translation>
    </message>
    <message>
        <source>The account is locked</source>
        <translation>Le compte est verrouillé</translation>
    </message>
</context>
</TS>
