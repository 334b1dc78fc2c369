<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: velmor [--simulate[=STATE_FILE]] [FILE.mra]
       velmor --render OUT.png|OUT.bmp [--size WxH] FILE.mra
       velmor --render OUT.pdf [--title TEXT] [--size WxH] FILE.mra
The desktop program of the Velmor radon probe: reads the probe over USB, shows its
measurements in charts, computes the mean radon activity, exports them and configures the probe.

  FILE.mra                 a measurement file to open at start-up
  --simulate[=STATE_FILE]  &quot;Read All Data&quot; reads the simulated probe instead of USB; its
                           state is kept in STATE_FILE (by default in
                           $XDG_STATE_HOME/velmor/simulated-probe.state)
  --render OUT [--size WxH] draw the charts of FILE.mra into the image OUT (.png or .bmp,
                           1200x800 unless --size says otherwise) without a window, and end;
                           OUT.pdf gives the printed page, with the title of --title TEXT
  -h, --help               print this help and end
      --version            print the version and end

Velmor keeps velmor.ini, and in .working/ a folder of working files for each running Velmor,
in its program directory: the one named by Path under [Settings] in /etc/xdg/Trevon/Velmor.conf, else
$XDG_DATA_HOME/velmor (~/.local/share/velmor); started from its build folder, the current
directory. See velmor(1) and velmor-cli(1).
</source>
        <translation>Utilisation : velmor [--simulate[=FICHIER_ETAT]] [FICHIER.mra]
               velmor --render SORTIE.png|SORTIE.bmp [--size LxH] FICHIER.mra
               velmor --render SORTIE.pdf [--title TEXTE] [--size LxH] FICHIER.mra
Le programme de bureau de la sonde radon Velmor : lit la sonde par USB, affiche ses
mesures en graphiques, calcule l&apos;activité volumique moyenne du radon, les exporte et configure la sonde.

  FICHIER.mra                 un fichier de mesures à ouvrir au démarrage
  --simulate[=FICHIER_ETAT]   « Lire toutes les données » lit la sonde simulée au lieu de l&apos;USB ; son
                              état est gardé dans FICHIER_ETAT (par défaut dans
                              $XDG_STATE_HOME/velmor/simulated-probe.state)
  --render SORTIE [--size LxH] dessine les graphiques de FICHIER.mra dans l&apos;image SORTIE (.png ou .bmp,
                              1200x800 sauf indication de --size) sans fenêtre, puis termine ;
                              SORTIE.pdf donne la page imprimée, avec le titre de --title TEXTE
  -h, --help                  affiche cette aide et termine
      --version               affiche la version et termine

Velmor garde velmor.ini, et dans .working/ un dossier de fichiers de travail par Velmor lancé,
dans son répertoire de programme : celui que nomme Path sous [Settings] dans /etc/xdg/Trevon/Velmor.conf, sinon
$XDG_DATA_HOME/velmor (~/.local/share/velmor) ; lancé depuis son dossier de compilation, le répertoire
courant. Voir velmor(1) et velmor-cli(1).
</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>(not given)</source>
        <translation>(non renseigné)</translation>
    </message>
    <message>
        <source>Radon measurement report</source>
        <translation>Rapport de mesure du radon</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>%1 Bq/m3</source>
        <translation>%1 Bq/m3</translation>
    </message>
    <message>
        <source> (%1 pCi/L)</source>
        <translation> (%1 pCi/L)</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s), times unknown</source>
        <translation>
            <numerusform>%n enregistrement, heure inconnue</numerusform>
            <numerusform>%n enregistrements, heures inconnues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n record(s))</source>
        <translation>
            <numerusform> (%n enregistrement)</numerusform>
            <numerusform> (%n enregistrements)</numerusform>
        </translation>
    </message>
    <message>
        <source>Radon measurement report – %1 – made on %2</source>
        <translation>Rapport de mesure du radon – %1 – établi le %2</translation>
    </message>
    <message>
        <source>Radon activity concentration in air, continuous measurement (ISO 11665-5); characteristic limits according to ISO 11929</source>
        <translation>Activité volumique du radon dans l'air, mesurage en continu (ISO 11665-5) ; limites caractéristiques selon l'ISO 11929</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Probe number</source>
        <translation>Numéro de la sonde</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Calibration factor</source>
        <translation>Facteur d'étalonnage</translation>
    </message>
    <message>
        <source>%1 (Radon Coefficient), relative standard uncertainty %2 %</source>
        <translation>%1 (coefficient radon), incertitude-type relative %2 %</translation>
    </message>
    <message>
        <source>Latest maintenance</source>
        <translation>Dernière maintenance</translation>
    </message>
    <message>
        <source>Next maintenance</source>
        <translation>Prochaine maintenance</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Measurement file</source>
        <translation>Fichier de mesure</translation>
    </message>
    <message>
        <source>SHA-256 of the file</source>
        <translation>SHA-256 du fichier</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesurage</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Evaluated from</source>
        <translation>Exploité à partir du</translation>
    </message>
    <message>
        <source>Records used</source>
        <translation>Enregistrements utilisés</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Protocol met</source>
        <translation>Protocole respecté</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Not computed: %1.</source>
        <translation>Non calculé : %1.</translation>
    </message>
    <message>
        <source>Activity concentration</source>
        <translation>Activité volumique</translation>
    </message>
    <message>
        <source>%1, standard uncertainty %2</source>
        <translation>%1, incertitude-type %2</translation>
    </message>
    <message>
        <source>Expanded uncertainty</source>
        <translation>Incertitude élargie</translation>
    </message>
    <message>
        <source>%1 (k = 2)</source>
        <translation>%1 (k = 2)</translation>
    </message>
    <message>
        <source>Decision threshold</source>
        <translation>Seuil de décision</translation>
    </message>
    <message>
        <source>Detection limit</source>
        <translation>Limite de détection</translation>
    </message>
    <message>
        <source>does not exist (k · u_rel(w) ≥ 1)</source>
        <translation>n'existe pas (k · u_rel(w) ≥ 1)</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Détecté</translation>
    </message>
    <message>
        <source>yes: the activity concentration exceeds the decision threshold</source>
        <translation>oui : l'activité volumique dépasse le seuil de décision</translation>
    </message>
    <message>
        <source>no: the activity concentration does not exceed the decision threshold</source>
        <translation>non : l'activité volumique ne dépasse pas le seuil de décision</translation>
    </message>
    <message>
        <source>Best estimate</source>
        <translation>Meilleure estimation</translation>
    </message>
    <message>
        <source>Coverage interval (95 %)</source>
        <translation>Intervalle élargi (95 %)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Reference level</source>
        <translation>Niveau de référence</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Gross counts %1 in %2 h, background %3 /h counted over %4 h, calibration factor %5 Bq/m3 per pulse/h; k(1-α) = k(1-β) = 1.645, γ = 5 %.</source>
        <translation>Comptage brut %1 en %2 h, bruit de fond %3 /h compté sur %4 h, facteur d'étalonnage %5 Bq/m3 par impulsion/h ; k(1-α) = k(1-β) = 1,645, γ = 5 %.</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Humidity (%)</source>
        <translation>Humidité (%)</translation>
    </message>
    <message>
        <source>Pressure (mbar)</source>
        <translation>Pression (mbar)</translation>
    </message>
    <message>
        <source>minimum %1, mean %2, maximum %3</source>
        <translation>minimum %1, moyenne %2, maximum %3</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesurée</translation>
    </message>
    <message>
        <source>Data quality</source>
        <translation>Qualité des données</translation>
    </message>
    <message>
        <source>no flag</source>
        <translation>aucun signalement</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Radon (Bq/m3)</source>
        <translation>Radon (Bq/m3)</translation>
    </message>
    <message>
        <source>Appendix: hourly means</source>
        <translation>Annexe : moyennes horaires</translation>
    </message>
    <message>
        <source>Appendix: records</source>
        <translation>Annexe : enregistrements</translation>
    </message>
    <message>
        <source>Flags: %1</source>
        <translation>Signalements : %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Signal.</translation>
    </message>
    <message>
        <source>The period holds no record.</source>
        <translation>La période ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <source>short-term (48 h after the first 4 h)</source>
        <translation>court terme (48 h après les 4 premières heures)</translation>
    </message>
    <message>
        <source>long-term (60 days)</source>
        <translation>long terme (60 jours)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>No protocol was chosen.</source>
        <translation>Aucun protocole n'a été choisi.</translation>
    </message>
    <message>
        <source>Met: %1 h without interruption (at least %2 h required).</source>
        <translation>Respecté : %1 h sans interruption (au moins %2 h requises).</translation>
    </message>
    <message>
        <source>Not met: the period holds no counting record.</source>
        <translation>Non respecté : la période ne contient aucun enregistrement de comptage.</translation>
    </message>
    <message>
        <source>Not met: the records cover %1 h, at least %2 h are required.</source>
        <translation>Non respecté : les enregistrements couvrent %1 h, au moins %2 h sont requises.</translation>
    </message>
    <message>
        <source>Not met: interrupted; the longest stretch without interruption is %1 h, at least %2 h are required.</source>
        <translation>Non respecté : interrompu ; la plus longue durée sans interruption est de %1 h, au moins %2 h sont requises.</translation>
    </message>
    <message>
        <source>above the reference level</source>
        <translation>au-dessus du niveau de référence</translation>
    </message>
    <message>
        <source>below the reference level</source>
        <translation>en dessous du niveau de référence</translation>
    </message>
    <message>
        <source>cannot be decided at 95 %</source>
        <translation>indécidable à 95 %</translation>
    </message>
    <message>
        <source>Interruption (no record for more than 1.5 periods)</source>
        <translation>Interruption (aucun enregistrement pendant plus de 1,5 période)</translation>
    </message>
    <message>
        <source>Records left out by the load (not dated)</source>
        <translation>Enregistrements écartés au chargement (non datés)</translation>
    </message>
    <message>
        <source>Interval not positive (counted as 0)</source>
        <translation>Intervalle non positif (compté 0)</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Power supply lost</source>
        <translation>Alimentation perdue</translation>
    </message>
    <message>
        <source>Radon alarm 1</source>
        <translation>Alarme radon 1</translation>
    </message>
    <message>
        <source>Radon alarm 2</source>
        <translation>Alarme radon 2</translation>
    </message>
    <message>
        <source>Radon alarm 3</source>
        <translation>Alarme radon 3</translation>
    </message>
    <message>
        <source>Maintenance overdue</source>
        <translation>Maintenance dépassée</translation>
    </message>
    <message>
        <source>no counting record of sensor 1 in the period</source>
        <translation>aucun enregistrement de comptage du capteur 1 dans la période</translation>
    </message>
    <message>
        <source>the header value &quot;%1&quot; is not a number</source>
        <translation>la valeur d'en-tête &quot;%1&quot; n'est pas un nombre</translation>
    </message>
    <message>
        <source>the header value &quot;%1&quot; is negative</source>
        <translation>la valeur d'en-tête &quot;%1&quot; est négative</translation>
    </message>
    <message>
        <source>the header value &quot;%1&quot; is not above 0</source>
        <translation>la valeur d'en-tête &quot;%1&quot; n'est pas supérieure à 0</translation>
    </message>
</context>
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
    <message>
        <source>Not enough memory for this operation.</source>
        <translation>Mémoire insuffisante pour cette opération.</translation>
    </message>
    <message>
        <source>The radon threshold #2 must be greater than #1 !</source>
        <translation>Le seuil radon n°2 doit être supérieur au n°1 !</translation>
    </message>
    <message>
        <source>The period is incorrect !</source>
        <translation>La période est incorrecte !</translation>
    </message>
    <message>
        <source>Initialization successful.
<byte value="xd"/>Please disconnect the probe.</source>
        <translation>Initialisation réussie.
<byte value="xd"/>Veuillez déconnecter la sonde.</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK !</translation>
    </message>
    <message>
        <source>Stop the probe ?</source>
        <translation>Arrêter la sonde ?</translation>
    </message>
    <message>
        <source>The probe has been stopped.</source>
        <translation>La sonde a été arrêtée.</translation>
    </message>
    <message>
        <source>Stopping the Probe...</source>
        <translation>Arrêt de la sonde...</translation>
    </message>
    <message>
        <source>Deleting Parameters...</source>
        <translation>Effacement des paramètres...</translation>
    </message>
    <message>
        <source>Sending Parameters...</source>
        <translation>Envoi des paramètres...</translation>
    </message>
    <message>
        <source>Checking Parameters...</source>
        <translation>Vérification des paramètres...</translation>
    </message>
    <message>
        <source>Deleting Data Memory...</source>
        <translation>Effacement de la mémoire de données...</translation>
    </message>
    <message>
        <source>Starting Acquisition ...</source>
        <translation>Démarrage de l&apos;acquisition...</translation>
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
    <name>velmor::ActivityDialog</name>
    <message>
        <source>The period must lie within the file shown, from %1 to %2.</source>
        <translation>La période doit se trouver dans le fichier affiché, du %1 au %2.</translation>
    </message>
    <message>
        <source>Volumic Activity</source>
        <translation>Activité volumique</translation>
    </message>
    <message>
        <source>Computation Time Selection</source>
        <translation>Sélection de la période de calcul</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Time Gap :</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source> Result </source>
        <translation> Résultat </translation>
    </message>
    <message>
        <source>Average (Bq/m3)</source>
        <translation>Moyenne (Bq/m3)</translation>
    </message>
    <message>
        <source>Detection Threshold (Bq/m3)</source>
        <translation>Seuil de détection (Bq/m3)</translation>
    </message>
    <message>
        <source> ISO 11929 </source>
        <translation> ISO 11929 </translation>
    </message>
    <message>
        <source>Activity (Bq/m3)</source>
        <translation>Activité (Bq/m3)</translation>
    </message>
    <message>
        <source>Standard Uncertainty (Bq/m3)</source>
        <translation>Incertitude-type (Bq/m3)</translation>
    </message>
    <message>
        <source>Decision Threshold (Bq/m3)</source>
        <translation>Seuil de décision (Bq/m3)</translation>
    </message>
    <message>
        <source>Detection Limit (Bq/m3)</source>
        <translation>Limite de détection (Bq/m3)</translation>
    </message>
    <message>
        <source>Best Estimate (Bq/m3)</source>
        <translation>Meilleure estimation (Bq/m3)</translation>
    </message>
    <message>
        <source>Coverage Interval 95 % (Bq/m3)</source>
        <translation>Intervalle élargi 95 % (Bq/m3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Detected: the activity is above the decision threshold.</source>
        <translation>Détecté : l&apos;activité est supérieure au seuil de décision.</translation>
    </message>
    <message>
        <source>Not detected: the activity is not above the decision threshold.</source>
        <translation>Non détecté : l&apos;activité ne dépasse pas le seuil de décision.</translation>
    </message>
    <message>
        <source>No measurement of sensor %1 in the period.</source>
        <translation>Aucune mesure du capteur %1 sur la période.</translation>
    </message>
    <message>
        <source>The header value &quot;%1&quot; is not a number.</source>
        <translation>La valeur d&apos;en-tête « %1 » n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The header value &quot;%1&quot; is negative.</source>
        <translation>La valeur d&apos;en-tête « %1 » est négative.</translation>
    </message>
    <message>
        <source>The header value &quot;%1&quot; is not above 0.</source>
        <translation>La valeur d&apos;en-tête « %1 » n&apos;est pas supérieure à 0.</translation>
    </message>
</context>
<context>
    <name>velmor::AdministrationDialog</name>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>MAINTENANCE ET GESTION D&apos;ACCES </source>
        <translation>MAINTENANCE ET GESTION D&apos;ACCÈS </translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Autoriser les fonctions Maintenance sans entrer de mot de passe</source>
        <translation>Autoriser les fonctions Maintenance sans entrer de mot de passe</translation>
    </message>
    <message>
        <source>Créer un mot de passe temporaire à partir d&apos;une date limite de validité :</source>
        <translation>Créer un mot de passe temporaire à partir d&apos;une date limite de validité :</translation>
    </message>
    <message>
        <source>Tester un mot de passe :</source>
        <translation>Tester un mot de passe :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velmor::ArchiveAccess</name>
    <message>
        <source>The archive is busy with an import. Add these data later with File &gt; Add to Archive.</source>
        <translation>Les archives sont occupées par une importation. Ajoutez ces données plus tard par Fichier &gt; Ajouter aux archives.</translation>
    </message>
</context>
<context>
    <name>velmor::ArchiveWindow</name>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Filter probes</source>
        <translation>Filtrer les sondes</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Première</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Relevés</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Conflits</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Mean radon (Bq/m3)</source>
        <translation>Radon moyen (Bq/m3)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Kept from</source>
        <translation>Conservée de</translation>
    </message>
    <message>
        <source>Differing file</source>
        <translation>Fichier différent</translation>
    </message>
    <message>
        <source>Open Campaign</source>
        <translation>Ouvrir la campagne</translation>
    </message>
    <message>
        <source>Open Period</source>
        <translation>Ouvrir la période</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Campaigns</source>
        <translation>Campagnes</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Stopping after the file being imported...</source>
        <translation>Arrêt après le fichier en cours...</translation>
    </message>
    <message>
        <source>Add to Archive</source>
        <translation>Ajouter aux archives</translation>
    </message>
    <message>
        <source>Radon File (*.mra)</source>
        <translation>Fichier radon (*.mra)</translation>
    </message>
    <message>
        <source>%1 of %2 files imported: %3 records added, %4 duplicates dropped, %5 conflicting; %6 already archived.</source>
        <translation>%1 fichiers importés sur %2 : %3 mesures ajoutées, %4 doublons écartés, %5 en conflit ; %6 déjà archivés.</translation>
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
    <name>velmor::ChartArea</name>
    <message>
        <source>Period %1 mn (Sum=%2)</source>
        <translation>Période %1 mn (Cumul=%2)</translation>
    </message>
</context>
<context>
    <name>velmor::ClockDialog</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Probe Clock</source>
        <translation>Horloge de la sonde</translation>
    </message>
    <message>
        <source> System Clock </source>
        <translation> Horloge du système </translation>
    </message>
    <message>
        <source> Probe Clock </source>
        <translation> Horloge de la sonde </translation>
    </message>
    <message>
        <source>Use system clock</source>
        <translation>Utiliser l&apos;horloge du système</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velmor::ConfigurationBitsPage</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source> MSB </source>
        <translation> MSB </translation>
    </message>
    <message>
        <source> LSB </source>
        <translation> LSB </translation>
    </message>
    <message>
        <source>Decimal Value</source>
        <translation>Valeur décimale</translation>
    </message>
</context>
<context>
    <name>velmor::ControlWindow</name>
    <message>
        <source>Control Data</source>
        <translation>Données de contrôle</translation>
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
    <name>velmor::DisplayDialog</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Master Control Data</source>
        <translation>Données de contrôle</translation>
    </message>
    <message>
        <source>Window #%1</source>
        <translation>Fenêtre n°%1</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source> Display Range </source>
        <translation> Plage d&apos;affichage </translation>
    </message>
    <message>
        <source>Display All Data</source>
        <translation>Afficher toutes les données</translation>
    </message>
    <message>
        <source>Display Selection</source>
        <translation>Afficher la sélection</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Number of summed data</source>
        <translation>Nombre de mesures cumulées</translation>
    </message>
    <message>
        <source>Peak Filter</source>
        <translation>Filtre de pics</translation>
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
    <message>
        <source>Bitmap Image File (*.bmp)</source>
        <translation>Fichier image bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Excel File (*.xls)</source>
        <translation>Fichier Excel (*.xls)</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>velmor::HeaderWindow</name>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Probe #</source>
        <translation>Sonde n°</translation>
    </message>
</context>
<context>
    <name>velmor::IdentificationDialog</name>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuler</translation>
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
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Add to Archive</source>
        <translation>Ajouter aux archives</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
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
    <name>velmor::MasterCommentsPage</name>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
</context>
<context>
    <name>velmor::MasterConfigurationPage</name>
    <message>
        <source>LCD Screen</source>
        <translation>Écran LCD</translation>
    </message>
    <message>
        <source>LCD Backlight</source>
        <translation>Rétroéclairage LCD</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>USB Port</source>
        <translation>Port USB</translation>
    </message>
    <message>
        <source>RS232 Port</source>
        <translation>Port RS232</translation>
    </message>
    <message>
        <source>GSM Link</source>
        <translation>Liaison GSM</translation>
    </message>
    <message>
        <source>Radon Alarm Radon #1</source>
        <translation>Alarme radon n°1</translation>
    </message>
    <message>
        <source>Radon Alarm Radon #2</source>
        <translation>Alarme radon n°2</translation>
    </message>
    <message>
        <source>Radon Alarm Radon #3</source>
        <translation>Alarme radon n°3</translation>
    </message>
    <message>
        <source>Locked Radon Coefficient</source>
        <translation>Coefficient radon verrouillé</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompe</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Chauffage</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>Display Debug Information</source>
        <translation>Afficher les informations de débogage</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
</context>
<context>
    <name>velmor::MasterGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Instrument Number</source>
        <translation>Numéro de l&apos;instrument</translation>
    </message>
    <message>
        <source>Number Of Sensors</source>
        <translation>Nombre de capteurs</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Type de sonde</translation>
    </message>
    <message>
        <source>Soft Version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Last Maintenance</source>
        <translation>Dernière maintenance</translation>
    </message>
    <message>
        <source>Interval (years)</source>
        <translation>Intervalle (années)</translation>
    </message>
    <message>
        <source>Next Maintenance</source>
        <translation>Prochaine maintenance</translation>
    </message>
    <message>
        <source>Launched On</source>
        <translation>Démarrée le</translation>
    </message>
    <message>
        <source>Number of measurements</source>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <source>Operating time (h)</source>
        <translation>Temps de fonctionnement (h)</translation>
    </message>
    <message>
        <source>Modbus Address</source>
        <translation>Adresse Modbus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mains controled</source>
        <translation>Piloté par le secteur</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
</context>
<context>
    <name>velmor::MasterMeasurementsPage</name>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Measurement Period (mn)</source>
        <translation>Période de mesure (mn)</translation>
    </message>
    <message>
        <source>Minimum Battery Voltage (volts)</source>
        <translation>Tension minimale de la batterie (volts)</translation>
    </message>
    <message>
        <source>Battery Coefficient</source>
        <translation>Coefficient batterie</translation>
    </message>
    <message>
        <source>Heating Temperature (°C)</source>
        <translation>Température de chauffage (°C)</translation>
    </message>
    <message>
        <source>Threshold #1</source>
        <translation>Seuil n°1</translation>
    </message>
    <message>
        <source>Threshold #2</source>
        <translation>Seuil n°2</translation>
    </message>
    <message>
        <source>Threshold #3</source>
        <translation>Seuil n°3</translation>
    </message>
    <message>
        <source>Alarm Outputs</source>
        <translation>Sorties d&apos;alarme</translation>
    </message>
    <message>
        <source>Green Led</source>
        <translation>LED verte</translation>
    </message>
    <message>
        <source>Orange Led</source>
        <translation>LED orange</translation>
    </message>
    <message>
        <source>Red Led</source>
        <translation>LED rouge</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>A &lt; T1</source>
        <translation>A &lt; T1</translation>
    </message>
    <message>
        <source>T1 &lt; A</source>
        <translation>T1 &lt; A</translation>
    </message>
    <message>
        <source>T2 &lt; A</source>
        <translation>T2 &lt; A</translation>
    </message>
    <message>
        <source>T3 &lt; A</source>
        <translation>T3 &lt; A</translation>
    </message>
    <message>
        <source>&lt; T2</source>
        <translation>&lt; T2</translation>
    </message>
    <message>
        <source>&lt; T3</source>
        <translation>&lt; T3</translation>
    </message>
</context>
<context>
    <name>velmor::MeasurementWindow</name>
    <message>
        <source>Smoothing = </source>
        <translation>Lissage = </translation>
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
    <name>velmor::ParameterDialog</name>
    <message>
        <source>Probe Parameters</source>
        <translation>Paramètres de la sonde</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>  Master  </source>
        <translation>  Sonde  </translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>  Sensors   </source>
        <translation>  Capteurs   </translation>
    </message>
    <message>
        <source>Read Probe</source>
        <translation>Lire la sonde</translation>
    </message>
    <message>
        <source>Write Probe</source>
        <translation>Écrire la sonde</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer un fichier</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Initialisation</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>velmor::ParameterFileChooser</name>
    <message>
        <source>Load File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Radon Parameter File (*.par)</source>
        <translation>Fichier de paramètres radon (*.par)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer un fichier</translation>
    </message>
</context>
<context>
    <name>velmor::PrintTitleDialog</name>
    <message>
        <source>Enter a title or any comment :</source>
        <translation>Saisissez un titre ou un commentaire :</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>velmor::QuantityNames</name>
    <message>
        <source>%1, sensor %2</source>
        <translation>%1, capteur %2</translation>
    </message>
    <message>
        <source>Radon (Pulses/h)</source>
        <translation>Radon (impulsions/h)</translation>
    </message>
    <message>
        <source>Radon (Bq/m3)</source>
        <translation>Radon (Bq/m3)</translation>
    </message>
    <message>
        <source>Pluviometer (mm H2O)</source>
        <translation>Pluviomètre (mm H2O)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Pressure (mBar)</source>
        <translation>Pression (mbar)</translation>
    </message>
    <message>
        <source>Humidity (%)</source>
        <translation>Humidité (%)</translation>
    </message>
    <message>
        <source>Sensor Supply (V)</source>
        <translation>Alimentation capteur (V)</translation>
    </message>
    <message>
        <source>Battery Voltage (V)</source>
        <translation>Tension batterie (V)</translation>
    </message>
    <message>
        <source>Shocks</source>
        <translation>Chocs</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompe</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Chauffage</translation>
    </message>
    <message>
        <source>Alarm #1</source>
        <translation>Alarme n°1</translation>
    </message>
    <message>
        <source>Alarm #2</source>
        <translation>Alarme n°2</translation>
    </message>
    <message>
        <source>Alarm #3</source>
        <translation>Alarme n°3</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batt. faible</translation>
    </message>
    <message>
        <source>Ext. Mem.</source>
        <translation>Mém. ext.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentation</translation>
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
    <name>velmor::ReportDialog</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Short-term: 48 h after the first 4 h</source>
        <translation>Court terme : 48 h après les 4 premières heures</translation>
    </message>
    <message>
        <source>Long-term: 60 days</source>
        <translation>Long terme : 60 jours</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Bq/m3</source>
        <translation>Bq/m3</translation>
    </message>
    <message>
        <source>Bq/m3 and pCi/L</source>
        <translation>Bq/m3 et pCi/L</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Reference level (Bq/m3)</source>
        <translation>Niveau de référence (Bq/m3)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Calibration uncertainty (%)</source>
        <translation>Incertitude d'étalonnage (%)</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) in all; the first two are shown.</source>
        <translation>
            <numerusform>%n page en tout ; les deux premières sont affichées.</numerusform>
            <numerusform>%n pages en tout ; les deux premières sont affichées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velmor::ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source> Vertical Scale </source>
        <translation> Échelle verticale </translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source> Horizontal Scale </source>
        <translation> Échelle horizontale </translation>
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
    <name>velmor::SensorCheckWindow</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>CONTRÔLE</translation>
    </message>
    <message>
        <source>Result :</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>velmor::SensorConfigurationPage</name>
    <message>
        <source>Radon Counter</source>
        <translation>Compteur radon</translation>
    </message>
    <message>
        <source>Pluviometer</source>
        <translation>Pluviomètre</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Shock Sensor</source>
        <translation>Capteur de choc</translation>
    </message>
    <message>
        <source>Humidity Compensation</source>
        <translation>Compensation d&apos;humidité</translation>
    </message>
    <message>
        <source>Unit (0: Bq/m3 or 1: Bq/L)</source>
        <translation>Unité (0 : Bq/m3 ou 1 : Bq/L)</translation>
    </message>
</context>
<context>
    <name>velmor::SensorGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Sensor Number</source>
        <translation>Numéro du capteur</translation>
    </message>
    <message>
        <source>Bus Address</source>
        <translation>Adresse sur le bus</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>Type de capteur</translation>
    </message>
</context>
<context>
    <name>velmor::SensorHumidityPage</name>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Alpha = </source>
        <translation>Alpha = </translation>
    </message>
    <message>
        <source>Beta = </source>
        <translation>Bêta = </translation>
    </message>
    <message>
        <source>a0 = </source>
        <translation>a0 = </translation>
    </message>
    <message>
        <source>b0 = </source>
        <translation>b0 = </translation>
    </message>
    <message>
        <source>c0 = </source>
        <translation>c0 = </translation>
    </message>
    <message>
        <source>a1 = </source>
        <translation>a1 = </translation>
    </message>
    <message>
        <source>b1 = </source>
        <translation>b1 = </translation>
    </message>
    <message>
        <source> Pluviometer </source>
        <translation> Pluviomètre </translation>
    </message>
    <message>
        <source>Coefficient = </source>
        <translation>Coefficient = </translation>
    </message>
</context>
<context>
    <name>velmor::SensorPressurePage</name>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Pressure Offset (mBar)</source>
        <translation>Décalage de pression (mBar)</translation>
    </message>
    <message>
        <source>%1%2 = </source>
        <translation>%1%2 = </translation>
    </message>
</context>
<context>
    <name>velmor::SensorRadonPage</name>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Background Noise (pulses)</source>
        <translation>Bruit de fond (impulsions)</translation>
    </message>
    <message>
        <source>Background Noise Calculation Time (h)</source>
        <translation>Durée de calcul du bruit de fond (h)</translation>
    </message>
    <message>
        <source> Radon Coefficient </source>
        <translation> Coefficient radon </translation>
    </message>
</context>
<context>
    <name>velmor::SensorTemperaturePage</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Coefficient = </source>
        <translation>Coefficient = </translation>
    </message>
    <message>
        <source>Offset (°C) = </source>
        <translation>Décalage (°C) = </translation>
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
        <source>The probe&apos;s header transfer ended early: %1 of %2 bytes arrived. Repeat the reading.</source>
        <translation>Le transfert de l&apos;en-tête de la sonde s&apos;est arrêté trop tôt : %1 octets sur %2 sont arrivés. Recommencez la lecture.</translation>
    </message>
    <message>
        <source>The header announces %1 sensors; a probe header holds 0 to 15.</source>
        <translation>L&apos;en-tête annonce %1 capteurs ; un en-tête de sonde en contient de 0 à 15.</translation>
    </message>
    <message>
        <source>The probe&apos;s memory transfer ended early: %1 of %2 records arrived. Repeat the reading.</source>
        <translation>Le transfert de la mémoire de la sonde s&apos;est arrêté trop tôt : %1 mesures sur %2 sont arrivées. Recommencez la lecture.</translation>
    </message>
    <message>
        <source>Access denied: install the udev rule (see README: &quot;Access to the probe&quot;), then plug the probe in again.%1</source>
        <translation>Accès refusé : installez la règle udev (voir le README, « Access to the probe »), puis rebranchez la sonde.%1</translation>
    </message>
    <message>
        <source>Device busy: another program holds it. Close that program, then try again.%1</source>
        <translation>Périphérique occupé : un autre programme l&apos;utilise. Fermez ce programme, puis réessayez.%1</translation>
    </message>
    <message>
        <source>The probe is gone: plug it in again.%1</source>
        <translation>La sonde n&apos;est plus là : rebranchez-la.%1</translation>
    </message>
    <message>
        <source>The probe did not answer in time: unplug it and plug it in again.%1</source>
        <translation>La sonde n&apos;a pas répondu à temps : débranchez-la et rebranchez-la.%1</translation>
    </message>
    <message>
        <source>USB error: %1.</source>
        <translation>Erreur USB : %1.</translation>
    </message>
    <message>
        <source>1 buffer of the transfer could not be read (%1); the data would be shifted. Repeat the reading.</source>
        <translation>1 tampon du transfert n&apos;a pas pu être lu (%1) ; les données seraient décalées. Recommencez la lecture.</translation>
    </message>
    <message>
        <source>%1 buffers of the transfer could not be read (%2); the data would be shifted. Repeat the reading.</source>
        <translation>%1 tampons du transfert n&apos;ont pas pu être lus (%2) ; les données seraient décalées. Recommencez la lecture.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2 (error %3)</source>
        <translation>Impossible d&apos;ouvrir %1 : %2 (erreur %3)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2 (error %3)</source>
        <translation>Impossible de lire %1 : %2 (erreur %3)</translation>
    </message>
    <message>
        <source>Cannot create %1: %2 (error %3)</source>
        <translation>Impossible de créer %1 : %2 (erreur %3)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2 (error %3)</source>
        <translation>Impossible d&apos;écrire %1 : %2 (erreur %3)</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2 (error %3)</source>
        <translation>Impossible de renommer %1 : %2 (erreur %3)</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2 (error %3)</source>
        <translation>Impossible de remplacer %1 : %2 (erreur %3)</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2 (error %3)</source>
        <translation>Impossible de copier %1 : %2 (erreur %3)</translation>
    </message>
    <message>
        <source>The probe was disconnected while it erased its parameters. Connect it again and repeat the operation.</source>
        <translation>La sonde a été déconnectée pendant l&apos;effacement de ses paramètres. Rebranchez-la et recommencez l&apos;opération.</translation>
    </message>
    <message>
        <source>The probe was disconnected while it erased its memory. Connect it again and repeat the operation.</source>
        <translation>La sonde a été déconnectée pendant l&apos;effacement de sa mémoire. Rebranchez-la et recommencez l&apos;opération.</translation>
    </message>
    <message>
        <source>the probe&apos;s clock answered %1, which is not a valid date and time</source>
        <translation>l&apos;horloge de la sonde a répondu %1, qui n&apos;est pas une date et heure valide</translation>
    </message>
    <message>
        <source>request %1 to the probe failed: %2</source>
        <translation>la requête %1 à la sonde a échoué : %2</translation>
    </message>
    <message>
        <source>the probe answered request %1 with %2 bytes instead of %3</source>
        <translation>la sonde a répondu à la requête %1 avec %2 octets au lieu de %3</translation>
    </message>
    <message>
        <source>the probe did not answer again within %1 s of the erase</source>
        <translation>la sonde n&apos;a plus répondu dans les %1 s suivant l&apos;effacement</translation>
    </message>
    <message>
        <source>another transfer from the probe is still running; %1 was not sent</source>
        <translation>un autre transfert de la sonde est en cours ; %1 n&apos;a pas été envoyée</translation>
    </message>
    <message>
        <source>The probe&apos;s clock holds the years 2000 to 2255 only, not %1.</source>
        <translation>L&apos;horloge de la sonde ne connaît que les années 2000 à 2255, pas %1.</translation>
    </message>
    <message>
        <source>Reading the probe failed: %1. The probe was released; nothing was changed.</source>
        <translation>La lecture de la sonde a échoué : %1. La sonde a été libérée ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Reading the probe&apos;s clock failed: %1.</source>
        <translation>La lecture de l&apos;horloge de la sonde a échoué : %1.</translation>
    </message>
    <message>
        <source>Setting the probe&apos;s clock failed: %1. Its clock may be wrong: set it again.</source>
        <translation>La mise à l&apos;heure de la sonde a échoué : %1. Son horloge est peut-être fausse : remettez-la à l&apos;heure.</translation>
    </message>
    <message>
        <source>The probe&apos;s clock reads %1 after it was set to %2: set it again.</source>
        <translation>L&apos;horloge de la sonde indique %1 après avoir été mise à %2 : remettez-la à l&apos;heure.</translation>
    </message>
    <message>
        <source>The probe did not accept the stop command: %1. It may still be recording.</source>
        <translation>La sonde n&apos;a pas accepté la commande d&apos;arrêt : %1. Elle enregistre peut-être encore.</translation>
    </message>
    <message>
        <source>The probe did not accept the stop command: %1. Nothing else was sent: its parameters and memory are unchanged.</source>
        <translation>La sonde n&apos;a pas accepté la commande d&apos;arrêt : %1. Rien d&apos;autre n&apos;a été envoyé : ses paramètres et sa mémoire sont inchangés.</translation>
    </message>
    <message>
        <source>Erasing the probe&apos;s parameters failed: %1. Its parameters may be erased: write them again before it records.</source>
        <translation>L&apos;effacement des paramètres de la sonde a échoué : %1. Ses paramètres sont peut-être effacés : écrivez-les de nouveau avant qu&apos;elle enregistre.</translation>
    </message>
    <message>
        <source>Writing the parameters failed: %1. Its parameters were erased and not rewritten: write them again before it records.</source>
        <translation>L&apos;écriture des paramètres a échoué : %1. Ses paramètres ont été effacés et non réécrits : écrivez-les de nouveau avant qu&apos;elle enregistre.</translation>
    </message>
    <message>
        <source>Reading the parameters back failed: %1. The probe holds parameters that could not be checked: write them again.</source>
        <translation>La relecture des paramètres a échoué : %1. La sonde contient des paramètres non vérifiés : écrivez-les de nouveau.</translation>
    </message>
    <message>
        <source>The probe did not keep the parameters sent (%1): write them again before it records.</source>
        <translation>La sonde n&apos;a pas gardé les paramètres envoyés (%1) : écrivez-les de nouveau avant qu&apos;elle enregistre.</translation>
    </message>
    <message>
        <source>Erasing the probe&apos;s memory failed: %1. The probe holds its new parameters but is NOT recording: initialise it again.</source>
        <translation>L&apos;effacement de la mémoire de la sonde a échoué : %1. La sonde a ses nouveaux paramètres mais n&apos;enregistre PAS : initialisez-la de nouveau.</translation>
    </message>
    <message>
        <source>The probe did not accept the start command: %1. It is NOT recording: initialise it again.</source>
        <translation>La sonde n&apos;a pas accepté la commande de démarrage : %1. Elle n&apos;enregistre PAS : initialisez-la de nouveau.</translation>
    </message>
    <message>
        <source>The sensor check failed: %1.</source>
        <translation>Le test des capteurs a échoué : %1.</translation>
    </message>
    <message>
        <source>The selected measurement period is : %1 mn<byte value="xd"/>
The data memory of the probe will be erased !
<byte value="xd"/>Continue ?</source>
        <translation>La période de mesure choisie est : %1 mn<byte value="xd"/>
La mémoire de données de la sonde sera effacée !
<byte value="xd"/>Continuer ?</translation>
    </message>
</context>
<context>
    <name>velmor::WarningSign</name>
    <message>
        <source>Measurement taken without mains power</source>
        <translation>Mesure effectuée sans alimentation secteur</translation>
    </message>
</context>
</TS>
