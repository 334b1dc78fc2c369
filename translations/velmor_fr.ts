<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>velmor</name>
    <message>
        <source>Invalid file</source>
        <translation>Fichier invalide</translation>
    </message>
    <message>
        <source>Exit Velmor ?</source>
        <translation>Quitter Velmor ?</translation>
    </message>
    <message>
        <source>Current data have not been saved ! Save before exit ?</source>
        <translation>Les données actuelles n&apos;ont pas été enregistrées ! Enregistrer avant de quitter ?</translation>
    </message>
</context>
<context>
    <name>velmor::AboutDialog</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velmor::CalculationWindow</name>
    <message>
        <source>Calculation...</source>
        <translation>Calcul...</translation>
    </message>
    <message>
        <source>Calculating Data. Please Wait...</source>
        <translation>Calcul des données. Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>velmor::DirectoryDialog</name>
    <message>
        <source>Default directory</source>
        <translation>Répertoire par défaut</translation>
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
    <name>velmor::FileDialogs</name>
    <message>
        <source>Radon File (*.mra)</source>
        <translation>Fichier radon (*.mra)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>velmor::LoadedDataSummary</name>
    <message>
        <source>Probe %1</source>
        <translation>Sonde %1</translation>
    </message>
    <message>
        <source>Sensors: %1</source>
        <translation>Capteurs : %1</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Mesures : %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Du %1 au %2</translation>
    </message>
</context>
<context>
    <name>velmor::MainMenu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Default Directory</source>
        <translation>Répertoire par défaut</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Copie d&apos;écran</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Read All Data</source>
        <translation>Lire toutes les données</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Volumic Activity</source>
        <translation>Activité volumique</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
</context>
<context>
    <name>velmor::MainWindow</name>
    <message>
        <source>VELMOR Version %1</source>
        <translation>VELMOR Version %1</translation>
    </message>
</context>
<context>
    <name>velmor::MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velmor::ReadingDialog</name>
    <message>
        <source>Reading Probe...</source>
        <translation>Lecture de la sonde...</translation>
    </message>
    <message>
        <source>Next maintenance : </source>
        <translation>Prochaine maintenance : </translation>
    </message>
    <message>
        <source>Mesures attendues</source>
        <translation>Mesures attendues</translation>
    </message>
    <message>
        <source>Mesures lues</source>
        <translation>Mesures lues</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reading Probe... Please Wait !</source>
        <translation>Lecture de la sonde... Veuillez patienter !</translation>
    </message>
    <message>
        <source>Aborting Operation... Please Wait !</source>
        <translation>Abandon de l&apos;opération... Veuillez patienter !</translation>
    </message>
</context>
<context>
    <name>velmor::StartScreen</name>
    <message>
        <source>Radon monitoring</source>
        <translation>Surveillance du radon</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>velmor::UserText</name>
    <message>
        <source>USB Peripheral Not Found.</source>
        <translation>Périphérique USB introuvable.</translation>
    </message>
    <message>
        <source>Cannot Open USB Driver.</source>
        <translation>Impossible d&apos;ouvrir le pilote USB.</translation>
    </message>
    <message>
        <source>Connexion Failed !</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>The probe memory is empty !</source>
        <translation>La mémoire de la sonde est vide !</translation>
    </message>
    <message>
        <source>Reading cancelled: no record was read.</source>
        <translation>Lecture annulée : aucune mesure n&apos;a été lue.</translation>
    </message>
    <message>
        <source>Reading cancelled: the first %1 of %2 records were read and loaded.</source>
        <translation>Lecture annulée : les %1 premières mesures sur %2 ont été lues et chargées.</translation>
    </message>
    <message>
        <source>Fichier invalide</source>
        <translation>Fichier invalide</translation>
    </message>
    <message>
        <source>Processing Data... Please Wait !</source>
        <translation>Traitement des données... Veuillez patienter !</translation>
    </message>
    <message>
        <source>Calculating Data. Please Wait...</source>
        <translation>Calcul des données. Veuillez patienter...</translation>
    </message>
    <message>
        <source>The probe was disconnected during the transfer; %1 bytes had arrived. Connect it again and repeat the reading.</source>
        <translation>La sonde a été déconnectée pendant le transfert ; %1 octets étaient arrivés. Rebranchez-la et recommencez la lecture.</translation>
    </message>
    <message>
        <source>1 buffer of the transfer could not be read; the data would be shifted. Repeat the reading.</source>
        <translation>1 tampon du transfert n&apos;a pas pu être lu ; les données seraient décalées. Recommencez la lecture.</translation>
    </message>
    <message>
        <source>%1 buffers of the transfer could not be read; the data would be shifted. Repeat the reading.</source>
        <translation>%1 tampons du transfert n&apos;ont pas pu être lus ; les données seraient décalées. Recommencez la lecture.</translation>
    </message>
    <message>
        <source>The probe&apos;s header transfer ended early: %1 of %2 bytes arrived. Repeat the reading.</source>
        <translation>Le transfert de l&apos;en-tête de la sonde s&apos;est arrêté trop tôt : %1 octets sur %2 sont arrivés. Recommencez la lecture.</translation>
    </message>
    <message>
        <source>The probe&apos;s header announces %1 sensors; a probe header holds 0 to 15.</source>
        <translation>L&apos;en-tête de la sonde annonce %1 capteurs ; un en-tête de sonde en contient de 0 à 15.</translation>
    </message>
    <message>
        <source>The header announces %1 sensors; a probe header holds 0 to 15.</source>
        <translation>L&apos;en-tête annonce %1 capteurs ; un en-tête de sonde en contient de 0 à 15.</translation>
    </message>
    <message>
        <source>The probe&apos;s memory transfer ended early: %1 of %2 records arrived. Repeat the reading.</source>
        <translation>Le transfert de la mémoire de la sonde s&apos;est arrêté trop tôt : %1 mesures sur %2 sont arrivées. Recommencez la lecture.</translation>
    </message>
</context>
</TS>
